<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>A&amp;umenta</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuisci</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>I punti per successo bonus (%1) devono essere compresi tra -32768 e 32767. Inserisci un numero più piccolo e premi di nuovo OK.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>I punti per successo bonus non possono contenere un a capo.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>Non è stato possibile salvare le impostazioni in %1: %2. Non è stato cambiato nulla.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Tira riserve di dadi esplosivi e conta i successi rispetto al tuo numero obiettivo.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Punti sopra il numero obiettivo per ogni successo bonus</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Successo per XX sopra NO</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Consenti successi bonus sopra il numero obiettivo: uno ogni tanti punti in più quanti ne indica la casella precedente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistema...</translation>
    </message>
</context>
<context>
    <name>log_window::LogWindow</name>
    <message>
        <source>This session: no rolls yet</source>
        <translation>Questa sessione: ancora nessun tiro</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Questa sessione: %1, fortuna media %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Registro dei tiri - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Fortuna di questa sessione</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Perché il registro è in pausa</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Tiri registrati, i più recenti per primi</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Testo del risultato del tiro scelto</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Ritira la riserva scelta</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Copia i testi dei risultati dei tiri scelti</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Esporta il registro in CSV</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>&amp;Svuota registro...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Svuota tutto il registro</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Nuova sessione</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Inizia una nuova sessione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Chiudi il registro dei tiri</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>&amp;Tieni un registro dei tiri</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>Esporta %n tiro scelto</numerusform>
            <numerusform>Esporta %n tiri scelti</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Esporta il registro dei tiri</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>Non è stato possibile esportare i tiri in %1: %2. Scegli un’altra cartella o un altro nome ed esporta di nuovo.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>Svuotare il registro dei tiri? Tutti i tiri registrati verranno rimossi; l’operazione non si può annullare.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>Le facce di questo tiro non sono state conservate: è stato registrato prima che il registro le conservasse.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>Nessun dado è stato tirato.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>Le facce conservate per questo tiro non si possono leggere.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... e %n altro dado: «Copia facce» li copia tutti.</numerusform>
            <numerusform>... e altri %n dadi: «Copia facce» li copia tutti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Facce del tiro selezionato, una riga per dado</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>Copia &amp;facce</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Copia tutte le facce del tiro selezionato</translation>
    </message>
</context>
<context>
    <name>log_window::RollLogModel</name>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Fortuna</translation>
    </message>
</context>
<context>
    <name>main_window::MainWindow</name>
    <message>
        <source>&amp;Number of Dice</source>
        <translation>&amp;Numero di dadi</translation>
    </message>
    <message>
        <source>&amp;Target Number</source>
        <translation>Numero &amp;obiettivo</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Numero di dadi</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Numero obiettivo</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>Aggiungi 10 al numero di dadi</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Imposta il numero di dadi a %1</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>Aggiungi 10 al numero obiettivo</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Imposta il numero obiettivo a %1</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dadi a sei facce</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dadi a otto facce</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Aperta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Tira</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Tiro più alto</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Successi</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Tiro più alto</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Sintesi</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>includi un riepilogo dei risultati</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Registro dei tiri</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>Informazioni e opzioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Facce dei %1 totali più alti:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Facce dei totali:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Riserve</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>&amp;Salva riserva...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>&amp;Gestisci riserve...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Salva riserva</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Nome della riserva:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Questo programma non può usare questo indirizzo del server: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>Non è stato possibile creare il tavolo: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>Il tavolo non è raggiungibile: %1 Lascia il tavolo per tirare qui.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>Il tavolo accetta solo numeri obiettivo interi.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>Ta&amp;volo</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>&amp;Crea tavolo...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>&amp;Unisciti a un tavolo...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>&amp;Lascia il tavolo</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>&amp;Finestra del tavolo</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>Il tavolo condiviso non è in questa versione.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Esattamente</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Almeno</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Totale più alto</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Probabilità del totale più alto</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Totale più alto atteso: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Probabilità di un totale più alto pari a 0: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Successi</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Probabilità dei successi</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Almeno un successo: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Successi attesi: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Probabilità di nessun successo: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Probabilità di «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>Non conteggiabile: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>un totale più alto di almeno %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>almeno 1 successo</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>almeno %n successo</numerusform>
            <numerusform>almeno %n successi</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> contro %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 dado dà</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n dado dà</numerusform>
            <numerusform>%n dadi danno</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 il %2 di probabilità di ottenere %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Nessuna riserva fino a %1 dadi arriva al %2 di probabilità di ottenere %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Almeno (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Esattamente (%)</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsWindow</name>
    <message>
        <source>Odds - %1</source>
        <translation>Probabilità - %1</translation>
    </message>
    <message>
        <source>Summary of the odds</source>
        <translation>Riepilogo delle probabilità</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>Grafico delle probabilità</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Tabella delle probabilità</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Perché non ci sono probabilità</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copia tabella</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Copia la tabella</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Sal&amp;va grafico...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Salva il grafico come immagine</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Probabilità o piano</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>&amp;Probabilità</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>P&amp;iano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Chiudi la finestra delle probabilità</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>&amp;Sblocca</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>&amp;Fissa</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Sblocca la riserva fissata, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Fissa questa riserva per confrontarla</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>Non è stato possibile salvare il grafico in %1. Scegli un’altra cartella o un altro nome e salva di nuovo.</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanModel</name>
    <message>
        <source>1 die</source>
        <translation>1 dado</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dado</numerusform>
            <numerusform>%n dadi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, highest total %2 or more</source>
        <translation>%1, totale più alto di %2 o più</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contro %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>in calcolo</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>Con una probabilità di almeno questa percentuale</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>Il minor numero di dadi per l’obiettivo</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>Metti questo numero di dadi nella finestra principale</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Probabilità dell’obiettivo per ogni numero di dadi e numero obiettivo</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Calcolo del minor numero di dadi...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Un totale più alto di &amp;almeno</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>&amp;Almeno</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>con una proba&amp;bilità di almeno</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>successi con una proba&amp;bilità di almeno</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Un totale più alto di almeno</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Almeno questo numero di successi</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Probabilità per &amp;dadi (righe) e totale più alto (colonne):</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Probabilità per &amp;dadi (righe) e numero obiettivo (colonne):</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Riserva %1: &quot;name&quot; deve essere un testo.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Riserva %1: &quot;mode&quot; deve essere &quot;D6&quot; o &quot;D8&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Riserva %1: &quot;openTest&quot; deve essere true o false.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Riserva %1: &quot;%2&quot; deve essere un numero intero.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>Il file supera 1 MB, più di qualsiasi file di riserve.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>Il file non è JSON (riga %1, colonna %2: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>Il file non è JSON (riga %1, colonna %2: i valori sono annidati troppo in profondità).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>Il file non è un file di riserve (il suo &quot;format&quot; non è &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>Il file di riserve è di una versione che questo programma non conosce (solo la versione %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>Il file di riserve non ha un elenco &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>La riserva %1 non è un oggetto.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>La riserva %1 non ha &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Riserva %1: &quot;%2&quot; deve essere un numero intero da -32768 a 32767.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>Il file di riserve contiene %n riserva; se ne possono importare al massimo 1000 alla volta.</numerusform>
            <numerusform>Il file di riserve contiene %n riserve; se ne possono importare al massimo 1000 alla volta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Nome della riserva</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Numero di dadi</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Numero obiettivo</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>D&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dadi a sei facce</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>D&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dadi a otto facce</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Prova &amp;aperta</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Tira per il totale più alto invece che per i successi</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Mantieni questa riserva</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Lascia la riserva com’era</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Dadi:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>Numero &amp;obiettivo:</translation>
    </message>
    <message>
        <source>Die mode:</source>
        <translation>Tipo di dado:</translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolsDialog</name>
    <message>
        <source>Pools - %1</source>
        <translation>Riserve - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Riserve salvate, in ordine</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Perché le riserve non si possono modificare</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Aggiungi una riserva</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Modifica la riserva scelta</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Elimina...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Elimina la riserva scelta</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Sposta su la riserva scelta</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Sposta giù la riserva scelta</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Aggiungi le riserve di un file</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Scrivi le riserve in un file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Chiudi le riserve</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Aggiungi una riserva</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Modifica una riserva</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>Eliminare la riserva «%1»?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Importa riserve</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>File di riserve (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Esporta riserve</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>Non è stato possibile scrivere le riserve in %1: %2. Scegli un’altra cartella o un altro nome ed esporta di nuovo.</translation>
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
        <translation>(nascosto)</translation>
    </message>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Asked of player %1</source>
        <translation>Richiesto al giocatore %1</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Inizia l’epoca %1</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Epoca %1 rivelata</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Giocatore %1 rimosso</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>Il tavolo è stato chiuso</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>verificato</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>non corrisponde</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>non è la mia richiesta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Crea tavolo</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Unisciti a un tavolo</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Indirizzo del &amp;server:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>&amp;Nome del tavolo:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nome del tavolo</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Codice della stanza o link:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Codice della stanza o link</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Il &amp;tuo nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>table_window::TableWindow</name>
    <message>
        <source>The table refused: %1</source>
        <translation>Il tavolo ha rifiutato: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Tavolo - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Persone:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Persone al tavolo</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>Prossimo tiro &amp;visto da:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Visibilità del prossimo tiro</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Solo il master</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Alla cieca</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Solo io</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Rivela</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>&amp;Chiedi a un giocatore</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>Ri&amp;muovi un giocatore</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>&amp;Blocca il tavolo</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>Chiu&amp;di il tavolo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Impronta</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>Non sei a nessun tavolo.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connessione a %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>Al tavolo come %1; il tavolo è bloccato.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>Al tavolo come %1.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione...</translation>
    </message>
    <message>
        <source>Reconnecting... (%1)</source>
        <translation>Riconnessione... (%1)</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Hai lasciato il tavolo.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Non sei più al tavolo: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Impronta: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (master)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, assente</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Etichetta del tiro richiesto:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>Rimuovere %1 dal tavolo?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>Chiudere il tavolo per tutti? Dopo non si potrà più tirare.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>&amp;Link per i giocatori:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Link per i giocatori</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Copia il link per i giocatori</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Link del ma&amp;ster:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Link del master</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>Cop&amp;ia</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Copia il link del master</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>Il posto non viene conservato per il prossimo avvio: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>La fortuna al tavolo:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>La fortuna al tavolo</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Ancora nessun tiro contato.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1: %2, fortuna media %3 (%4)</translation>
    </message>
</context>
<context>
    <name>ui_common</name>
    <message>
        <source>%1%</source>
        <comment>a percentage: %1 is the number, as in 65.63%</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Rule of Zero!</source>
        <translation>Regola dello zero!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>Regola dell’uno!</translation>
    </message>
    <message>
        <source>D8</source>
        <comment>eight-sided dice</comment>
        <translation>D8</translation>
    </message>
    <message>
        <source>D6</source>
        <comment>six-sided dice</comment>
        <translation>D6</translation>
    </message>
    <message>
        <source>%1 %2 vs %3</source>
        <comment>a pool: the number of dice, the die (D6), the target number</comment>
        <translation>%1 %2 contro %3</translation>
    </message>
    <message>
        <source>%1 open</source>
        <comment>a pool for an Open Test</comment>
        <translation>%1, aperta</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>Il numero di dadi non può essere negativo. Inserisci 0 o più dadi e tira di nuovo.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Un dado è esploso oltre 32767, il totale più alto che si possa contare. Tira di nuovo.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>Il tiro ha ottenuto più di 32767 successi, il massimo che si possa contare. Tira meno dadi, alza il numero obiettivo o alza i punti per successo bonus in «Informazioni e opzioni».</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Un conteggio di successi bonus è uscito dall’intervallo da -32768 a 32767, quello che si può contare. Cambia il numero obiettivo o i punti per successo bonus in «Informazioni e opzioni».</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>I successi bonus sono consentiti, ma i punti per successo bonus sono 0. Imposta un altro numero in «Informazioni e opzioni» o disattiva i successi bonus.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(esploso)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>Il registro dei tiri è in pausa: non c’è una cartella dei dati dell’utente in cui tenerlo.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>Il registro dei tiri è in pausa: impossibile aprire %1 (un altro programma lo ha tenuto bloccato troppo a lungo).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>Il registro dei tiri è in pausa: impossibile usare %1 (un altro programma lo ha tenuto bloccato troppo a lungo).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Il registro dei tiri è in pausa: impossibile aprire %1 (è stato scritto da una versione più recente di Korvessan Dice Roller (versione del file %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Il registro dei tiri è in pausa: impossibile usare %1 (è stato scritto da una versione più recente di Korvessan Dice Roller (versione del file %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>Il registro dei tiri è in pausa: impossibile aprire %1 (è danneggiato e non è stato possibile metterlo da parte: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>Il registro dei tiri è in pausa: impossibile usare %1 (è danneggiato e non è stato possibile metterlo da parte: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>Il registro dei tiri è in pausa: impossibile aprire %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>Il registro dei tiri è in pausa: impossibile usare %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>Il registro dei tiri %1 era danneggiato: è stato messo da parte come %2 ed è stato avviato un nuovo registro.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Un’etichetta non può contenere un a capo.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Un’etichetta può essere lunga al massimo %1 caratteri; questa ne ha %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>Una riserva ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>Il nome di una riserva deve essere testo UTF-8; questo ha byte che non lo sono.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>Il nome di una riserva non può contenere un a capo.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>Il nome di una riserva non può contenere un carattere di controllo (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>Il nome di una riserva può essere lungo al massimo %1 caratteri; questo ne ha %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Riserva %1: &quot;name&quot;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Esiste già una riserva chiamata «%1»; scegli un altro nome.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Quella riserva non c’è più.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>è un collegamento simbolico a %1, che non esiste</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>tutti i nomi con cui metterlo da parte sono già in uso</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 tiro</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n tiro</numerusform>
            <numerusform>%n tiri</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>pari o inferiore nel %1 delle sessioni</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>troppo pochi tiri per dirlo</translation>
    </message>
</context>
</TS>
