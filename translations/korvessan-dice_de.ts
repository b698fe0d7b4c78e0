<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Er&amp;höhen</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Verringern</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>Die Punkte je Bonuserfolg (%1) müssen zwischen -32768 und 32767 liegen. Bitte eine kleinere Zahl eingeben und erneut OK drücken.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>Die Punkte je Bonuserfolg können keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>Die Einstellungen konnten nicht unter %1 gespeichert werden: %2. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Würfelt offene Würfelpools und zählt die Erfolge gegen den Mindestwurf.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Punkte über dem Mindestwurf je Bonuserfolg</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Erfolg je XX über MW</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Bonuserfolge über dem Mindestwurf erlauben: einen für je so viele Punkte darüber, wie das Feld davor angibt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>log_window::LogWindow</name>
    <message>
        <source>This session: no rolls yet</source>
        <translation>Diese Sitzung: noch keine Würfe</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Diese Sitzung: %1, Glück im Schnitt %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Wurfprotokoll - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Glück dieser Sitzung</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Warum das Protokoll pausiert</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Protokollierte Würfe, neueste zuerst</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Ergebnistext des gewählten Wurfs</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Den gewählten Pool noch einmal würfeln</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Die Ergebnistexte der gewählten Würfe kopieren</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Das Protokoll als CSV exportieren</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>Protokoll &amp;leeren...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Das ganze Protokoll leeren</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Neue Sitzung</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Eine neue Sitzung beginnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Das Wurfprotokoll schließen</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>Würfe &amp;protokollieren</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>%n gewählten Wurf exportieren</numerusform>
            <numerusform>%n gewählte Würfe exportieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Wurfprotokoll exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>Die Würfe konnten nicht nach %1 exportiert werden: %2. Bitte einen anderen Ordner oder Namen wählen und erneut exportieren.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>Das Wurfprotokoll leeren? Alle protokollierten Würfe werden entfernt; das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>Die Augen dieses Wurfs wurden nicht gespeichert: Er wurde protokolliert, bevor das Protokoll sie speicherte.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>Es wurden keine Würfel geworfen.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>Die gespeicherten Augen dieses Wurfs können nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... und %n weiterer Würfel: „Augen kopieren“ kopiert alle.</numerusform>
            <numerusform>... und %n weitere Würfel: „Augen kopieren“ kopiert alle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Augen des gewählten Wurfs, eine Zeile je Würfel</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>&amp;Augen kopieren</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Alle Augen des gewählten Wurfs kopieren</translation>
    </message>
</context>
<context>
    <name>log_window::RollLogModel</name>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>H %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
</context>
<context>
    <name>main_window::MainWindow</name>
    <message>
        <source>&amp;Number of Dice</source>
        <translation>&amp;Anzahl der Würfel</translation>
    </message>
    <message>
        <source>&amp;Target Number</source>
        <translation>&amp;Mindestwurf</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Anzahl der Würfel</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Mindestwurf</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>10 zur Anzahl der Würfel addieren</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Anzahl der Würfel auf %1 setzen</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>10 zum Mindestwurf addieren</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Mindestwurf auf %1 setzen</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Sechsseitige Würfel</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Achtseitige Würfel</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Höchster Wurf</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Höchster Wurf</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>eine Zusammenfassung der Ergebnisse anfügen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Wurfprotokoll</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>Info und Optionen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Augen der %1 höchsten Summen:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Augen der Summen:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Pools</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>Pool &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>Pools &amp;verwalten...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Pool speichern</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Name des Pools:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Diese Serveradresse kann das Programm nicht verwenden: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>Der Spieltisch konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>Der Spieltisch ist nicht erreichbar: %1 Zum Würfeln hier bitte den Spieltisch verlassen.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>Der Spieltisch nimmt nur ganze Mindestwürfe an.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>Spiel&amp;tisch</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>Spieltisch &amp;anlegen...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>Spieltisch &amp;beitreten...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>Spieltisch &amp;verlassen</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>Spieltisch&amp;fenster</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>Der gemeinsame Spieltisch ist in dieser Ausgabe nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Höchste Summe</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Chancen der höchsten Summe</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Erwartete höchste Summe: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Chance auf eine höchste Summe von 0: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Chancen der Erfolge</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Mindestens ein Erfolg: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Erwartete Erfolge: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Chance auf keinen Erfolg: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Chance auf „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>Nicht zählbar: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>eine höchste Summe von mindestens %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>mindestens 1 Erfolg</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>mindestens %n Erfolg</numerusform>
            <numerusform>mindestens %n Erfolge</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> gegen MW %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 Würfel schafft</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n Würfel schafft</numerusform>
            <numerusform>%n Würfel schaffen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 mit %2 %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Kein Pool bis %1 Würfel schafft mit %2 %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Mindestens (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Genau (%)</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsWindow</name>
    <message>
        <source>Odds - %1</source>
        <translation>Chancen - %1</translation>
    </message>
    <message>
        <source>Summary of the odds</source>
        <translation>Zusammenfassung der Chancen</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>Diagramm der Chancen</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Tabelle der Chancen</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Warum es keine Chancen gibt</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Die Tabelle kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Diagramm &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Das Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Chancen oder Plan</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>&amp;Chancen</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Das Chancenfenster schließen</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>&amp;Anheften</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Den angehefteten Pool lösen, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Diesen Pool zum Vergleichen anheften</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>Das Diagramm konnte nicht unter %1 gespeichert werden. Bitte einen anderen Ordner oder Namen wählen und erneut speichern.</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanModel</name>
    <message>
        <source>1 die</source>
        <translation>1 Würfel</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n Würfel</numerusform>
            <numerusform>%n Würfel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, highest total %2 or more</source>
        <translation>%1, höchste Summe %2 oder mehr</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen MW %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>wird berechnet</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>Mit einer Chance von mindestens so vielen Prozent</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>Die wenigsten Würfel für das Ziel</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>So viele Würfel ins Hauptfenster übernehmen</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Chance des Ziels für jede Würfelzahl und jeden Mindestwurf</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Die wenigsten Würfel werden berechnet...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Eine höchste Summe von &amp;mindestens</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>&amp;Mindestens</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>mit einer Chance von min&amp;destens</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>Erfolge mit einer Chance von min&amp;destens</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Eine höchste Summe von mindestens</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Mindestens so viele Erfolge</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Chance nach &amp;Würfelzahl (abwärts) und höchster Summe (quer):</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Chance nach &amp;Würfelzahl (abwärts) und Mindestwurf (quer):</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Pool %1: &quot;name&quot; muss ein Text sein.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Pool %1: &quot;mode&quot; muss &quot;D6&quot; oder &quot;D8&quot; sein.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Pool %1: &quot;openTest&quot; muss true oder false sein.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Pool %1: &quot;%2&quot; muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>Die Datei ist größer als 1 MB, größer als jede Pool-Datei.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>Die Datei ist kein JSON (Zeile %1, Spalte %2: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>Die Datei ist kein JSON (Zeile %1, Spalte %2: die Werte sind zu tief verschachtelt).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>Die Datei ist keine Pool-Datei (ihr &quot;format&quot; ist nicht &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>Die Pool-Datei hat eine Version, die dieses Programm nicht kennt (nur Version %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>Die Pool-Datei hat keine Liste &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>Pool %1 ist kein Objekt.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>Pool %1 hat kein &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Pool %1: &quot;%2&quot; muss eine ganze Zahl von -32768 bis 32767 sein.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>Die Pool-Datei enthält %n Pool; höchstens 1000 können auf einmal importiert werden.</numerusform>
            <numerusform>Die Pool-Datei enthält %n Pools; höchstens 1000 können auf einmal importiert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Name des Pools</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Anzahl der Würfel</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Mindestwurf</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>W&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Sechsseitige Würfel</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>W&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Achtseitige Würfel</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Offene Probe</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Auf die höchste Summe statt auf Erfolge würfeln</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Diesen Pool behalten</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Den Pool lassen, wie er war</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Würfel:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>&amp;Mindestwurf:</translation>
    </message>
    <message>
        <source>Die mode:</source>
        <translation>Würfelart:</translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolsDialog</name>
    <message>
        <source>Pools - %1</source>
        <translation>Pools - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Gespeicherte Pools, in ihrer Reihenfolge</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Warum die Pools nicht geändert werden können</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Einen Pool hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Den gewählten Pool bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Den gewählten Pool löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Den gewählten Pool nach oben schieben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Den gewählten Pool nach unten schieben</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Die Pools einer Datei hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Die Pools in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Die Pools schließen</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Pool hinzufügen</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Pool bearbeiten</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>Den Pool „%1“ löschen?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Pools importieren</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>Pool-Dateien (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Pools exportieren</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>Die Pools konnten nicht nach %1 geschrieben werden: %2. Bitte einen anderen Ordner oder Namen wählen und erneut exportieren.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a pools file; why it was refused</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>table_window::FeedModel</name>
    <message>
        <source>(hidden)</source>
        <translation>(verborgen)</translation>
    </message>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>H %1</translation>
    </message>
    <message>
        <source>Asked of player %1</source>
        <translation>Von Spieler %1 erbeten</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Epoche %1 beginnt</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Epoche %1 offengelegt</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Spieler %1 entfernt</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>Spieltisch geschlossen</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>stimmt nicht</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>nicht meine Anfrage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Spieltisch anlegen</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Spieltisch beitreten</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>&amp;Name des Spieltischs:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Name des Spieltischs</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Raumcode oder Link:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Raumcode oder Link</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Name am &amp;Tisch:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Name am Tisch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>table_window::TableWindow</name>
    <message>
        <source>The table refused: %1</source>
        <translation>Der Spieltisch hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Spieltisch - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Personen:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Personen am Spieltisch</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>&amp;Nächster Wurf sichtbar für:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Sichtbarkeit des nächsten Wurfs</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Nur Spielleitung</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Nur ich</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Offenlegen</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>Spieler &amp;fragen</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>Spieler &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>Spieltisch &amp;sperren</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>Spieltisch s&amp;chließen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>An keinem Spieltisch.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung mit %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>Am Spieltisch als %1; der Spieltisch ist gesperrt.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>Am Spieltisch als %1.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Reconnecting... (%1)</source>
        <translation>Verbindung wird wiederhergestellt... (%1)</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Spieltisch verlassen.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Nicht mehr am Spieltisch: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Fingerabdruck: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (Spielleitung)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, abwesend</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Bezeichnung des erbetenen Wurfs:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>%1 vom Spieltisch entfernen?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>Den Spieltisch für alle schließen? Danach kann dort nicht mehr gewürfelt werden.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>Lin&amp;k für Spieler:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Link für Spieler</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Kopieren: Link für Spieler</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Link der Spiel&amp;leitung:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Link der Spielleitung</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>Kopie&amp;ren</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Kopieren: Link der Spielleitung</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>Der Platz wird für den nächsten Start nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>Das Glück am Spieltisch:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>Das Glück am Spieltisch</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Noch keine gezählten Würfe.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1: %2, Glück im Schnitt %3 (%4)</translation>
    </message>
</context>
<context>
    <name>ui_common</name>
    <message>
        <source>%1%</source>
        <comment>a percentage: %1 is the number, as in 65.63%</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Rule of Zero!</source>
        <translation>Regel der Null!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>Regel der Eins!</translation>
    </message>
    <message>
        <source>D8</source>
        <comment>eight-sided dice</comment>
        <translation>W8</translation>
    </message>
    <message>
        <source>D6</source>
        <comment>six-sided dice</comment>
        <translation>W6</translation>
    </message>
    <message>
        <source>%1 %2 vs %3</source>
        <comment>a pool: the number of dice, the die (D6), the target number</comment>
        <translation>%1 %2 gegen %3</translation>
    </message>
    <message>
        <source>%1 open</source>
        <comment>a pool for an Open Test</comment>
        <translation>%1, offen</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>Die Anzahl der Würfel kann nicht negativ sein. Bitte 0 oder mehr Würfel eingeben und erneut würfeln.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Ein Würfel ist über 32767 hinaus explodiert, die höchste Summe, die sich zählen lässt. Bitte erneut würfeln.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>Der Wurf hat mehr als 32767 Erfolge erzielt, mehr als sich zählen lassen. Bitte weniger Würfel werfen, den Mindestwurf erhöhen oder unter „Info und Optionen“ die Punkte je Bonuserfolg erhöhen.</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Eine Zahl von Bonuserfolgen lag außerhalb von -32768 bis 32767, dem Bereich, der sich zählen lässt. Bitte den Mindestwurf oder unter „Info und Optionen“ die Punkte je Bonuserfolg ändern.</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>Bonuserfolge sind erlaubt, aber die Punkte je Bonuserfolg sind 0. Bitte unter „Info und Optionen“ eine andere Zahl einstellen oder Bonuserfolge ausschalten.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(explodiert)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>Das Wurfprotokoll ist angehalten: Es gibt keinen Datenordner des Benutzers, in dem es liegen könnte.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht geöffnet werden (ein anderes Programm hat es zu lange gesperrt).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht verwendet werden (ein anderes Programm hat es zu lange gesperrt).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht geöffnet werden (es wurde von einer neueren Version von Korvessan Dice Roller geschrieben (Dateiversion %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht verwendet werden (es wurde von einer neueren Version von Korvessan Dice Roller geschrieben (Dateiversion %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht geöffnet werden (es ist beschädigt und konnte nicht beiseitegelegt werden: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht verwendet werden (es ist beschädigt und konnte nicht beiseitegelegt werden: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>Das Wurfprotokoll ist angehalten: %1 kann nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>Das Wurfprotokoll %1 war beschädigt: Es wurde als %2 beiseitegelegt und ein neues Protokoll begonnen.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Eine Bezeichnung kann keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Eine Bezeichnung kann höchstens %1 Zeichen lang sein; diese hat %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>Ein Pool braucht einen Namen.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>Der Name eines Pools muss UTF-8-Text sein; dieser enthält Bytes, die es nicht sind.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>Der Name eines Pools kann keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>Der Name eines Pools kann kein Steuerzeichen enthalten (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>Der Name eines Pools kann höchstens %1 Zeichen lang sein; dieser hat %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Pool %1: &quot;name&quot;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Ein Pool namens „%1“ ist schon vorhanden; bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Dieser Pool ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>es ist eine symbolische Verknüpfung auf %1, die nicht existiert</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>jeder Name, unter dem es beiseitegelegt werden könnte, ist schon vergeben</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 Wurf</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n Wurf</numerusform>
            <numerusform>%n Würfe</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>so niedrig oder niedriger in %1 der Sitzungen</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>zu wenige Würfe für eine Aussage</translation>
    </message>
</context>
</TS>
