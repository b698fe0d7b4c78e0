<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Aug&amp;menter</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>Les points par réussite bonus (%1) doivent être compris entre -32768 et 32767. Saisissez un nombre plus petit et appuyez à nouveau sur OK.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>Les points par réussite bonus ne peuvent pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1&#xa0;: %2. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Lance des réserves de dés explosifs et compte les réussites face à votre seuil de difficulté.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Points au-dessus du seuil de difficulté par réussite bonus</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Réussite par XX &gt; seuil</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Autoriser les réussites bonus au-delà du seuil de difficulté&#xa0;: une pour chaque tranche de points au-dessus, de la taille indiquée dans la case précédente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Système...</translation>
    </message>
</context>
<context>
    <name>log_window::LogWindow</name>
    <message>
        <source>This session: no rolls yet</source>
        <translation>Cette séance&#xa0;: aucun jet pour l’instant</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Cette séance&#xa0;: %1, chance moyenne de %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Journal des jets - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Chance de cette séance</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Pourquoi le journal est en pause</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Jets enregistrés, les plus récents d’abord</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Texte du résultat du jet choisi</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Relancer la réserve choisie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Copier les textes de résultat des jets choisis</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Exporter le journal en CSV</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>&amp;Vider le journal...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Vider tout le journal</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Nouvelle séance</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Commencer une nouvelle séance</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Fermer le journal des jets</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>&amp;Garder un journal des jets</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>Exporter %n jet choisi</numerusform>
            <numerusform>Exporter %n jets choisis</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Exporter le journal des jets</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>Les jets n’ont pas pu être exportés vers %1&#xa0;: %2. Choisissez un autre dossier ou un autre nom et exportez à nouveau.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>Vider le journal des jets&#xa0;? Tous les jets enregistrés seront supprimés&#xa0;; c’est irréversible.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>Les faces de ce jet n’ont pas été gardées&#xa0;: il a été journalisé avant que le journal ne les garde.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>Aucun dé n’a été lancé.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>Les faces gardées pour ce jet ne peuvent pas être lues.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... et %n dé de plus&#xa0;: «&#xa0;Copier les faces&#xa0;» les copie tous.</numerusform>
            <numerusform>... et %n dés de plus&#xa0;: «&#xa0;Copier les faces&#xa0;» les copie tous.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Faces du jet choisi, une ligne par dé</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>Copier les &amp;faces</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Copier toutes les faces du jet choisi</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>main_window::MainWindow</name>
    <message>
        <source>&amp;Number of Dice</source>
        <translation>&amp;Nombre de dés</translation>
    </message>
    <message>
        <source>&amp;Target Number</source>
        <translation>&amp;Seuil de difficulté</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Nombre de dés</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Seuil de difficulté</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>Ajouter 10 au nombre de dés</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Mettre le nombre de dés à %1</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>Ajouter 10 au seuil de difficulté</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Mettre le seuil de difficulté à %1</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dés à six faces</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dés à huit faces</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Test ouvert</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Meilleur jet</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Réussites</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Meilleur jet</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>ajouter un résumé des résultats</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilités</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Journal des jets</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>À propos et options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Faces des %1 totaux les plus hauts&#xa0;:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Faces des totaux&#xa0;:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Réserves</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>&amp;Enregistrer la réserve...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>&amp;Gérer les réserves...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Enregistrer la réserve</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Nom de la réserve&#xa0;:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Ce programme ne peut pas utiliser cette adresse de serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>La table n’a pas pu être créée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>La table est injoignable&#xa0;: %1 Quittez la table pour lancer ici.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>La table n’accepte que des seuils de difficulté entiers.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>&amp;Créer une table...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>&amp;Rejoindre une table...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>&amp;Quitter la table</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>&amp;Fenêtre de la table</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>La table partagée n’est pas dans cette version.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Exactement</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Au moins</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Total le plus haut</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Probabilités du total le plus haut</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Total le plus haut attendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Probabilité d’un total le plus haut de 0&#xa0;: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Réussites</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Probabilités des réussites</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Au moins une réussite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Réussites attendues&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Probabilité de n’avoir aucune réussite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Probabilité de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>Impossible à compter&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>un total le plus haut d’au moins %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>au moins 1 réussite</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>au moins %n réussite</numerusform>
            <numerusform>au moins %n réussites</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> contre un seuil de %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 dé donne</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n dé donne</numerusform>
            <numerusform>%n dés donnent</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 %2 de chances d’obtenir %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Aucune réserve jusqu’à %1 dés n’atteint %2 de chances d’obtenir %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Au moins (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Exactement (%)</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsWindow</name>
    <message>
        <source>Odds - %1</source>
        <translation>Probabilités - %1</translation>
    </message>
    <message>
        <source>Summary of the odds</source>
        <translation>Résumé des probabilités</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>Graphique des probabilités</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Tableau des probabilités</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Pourquoi il n’y a pas de probabilités</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Enregistrer le graphique...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Enregistrer le graphique comme image</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Probabilités ou plan</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>Pro&amp;babilités</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>P&amp;lan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Fermer la fenêtre des probabilités</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>Désé&amp;pingler</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>É&amp;pingler</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Désépingler la réserve épinglée, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Épingler cette réserve pour comparer</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>Le graphique n’a pas pu être enregistré dans %1. Choisissez un autre dossier ou un autre nom et enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanModel</name>
    <message>
        <source>1 die</source>
        <translation>1 dé</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dé</numerusform>
            <numerusform>%n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, highest total %2 or more</source>
        <translation>%1, total le plus haut de %2 ou plus</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contre un seuil de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>en cours de calcul</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>Avec une probabilité d’au moins ce pourcentage</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>Le moins de dés pour l’objectif</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>Mettre ce nombre de dés dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Probabilité de l’objectif pour chaque nombre de dés et chaque seuil</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Calcul du plus petit nombre de dés...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Un total le plus haut d’&amp;au moins</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>&amp;Au moins</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>avec une pr&amp;obabilité d’au moins</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>réussites avec une pr&amp;obabilité d’au moins</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Un total le plus haut d’au moins</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Au moins ce nombre de réussites</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Probabilité par nombre de &amp;dés (lignes) et total le plus haut (colonnes)&#xa0;:</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Probabilité par nombre de &amp;dés (lignes) et seuil (colonnes)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Réserve %1&#xa0;: &quot;name&quot; doit être un texte.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Réserve %1&#xa0;: &quot;mode&quot; doit être &quot;D6&quot; ou &quot;D8&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Réserve %1&#xa0;: &quot;openTest&quot; doit être true ou false.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Réserve %1&#xa0;: &quot;%2&quot; doit être un nombre entier.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>Le fichier dépasse 1&#xa0;Mo, plus que tout fichier de réserves.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>Le fichier n’est pas du JSON (ligne %1, colonne %2&#xa0;: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>Le fichier n’est pas du JSON (ligne %1, colonne %2&#xa0;: les valeurs sont imbriquées trop profondément).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>Le fichier n’est pas un fichier de réserves (son &quot;format&quot; n’est pas &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>Le fichier de réserves est d’une version que ce programme ne connaît pas (seulement la version %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>Le fichier de réserves n’a pas de liste &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>La réserve %1 n’est pas un objet.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>La réserve %1 n’a pas de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Réserve %1&#xa0;: &quot;%2&quot; doit être un nombre entier de -32768 à 32767.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>Le fichier de réserves contient %n réserve&#xa0;; au plus 1000 peuvent être importées à la fois.</numerusform>
            <numerusform>Le fichier de réserves contient %n réserves&#xa0;; au plus 1000 peuvent être importées à la fois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Nom de la réserve</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Nombre de dés</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Seuil de difficulté</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>D&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dés à six faces</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>D&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dés à huit faces</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Test &amp;ouvert</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Lancer pour le total le plus haut au lieu des réussites</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Garder cette réserve</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Laisser la réserve telle qu’elle était</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Dés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>&amp;Seuil de difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Die mode:</source>
        <translation>Type de dé&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolsDialog</name>
    <message>
        <source>Pools - %1</source>
        <translation>Réserves - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Réserves enregistrées, dans l’ordre</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Pourquoi les réserves ne peuvent pas être modifiées</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Ajouter une réserve</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Modifier la réserve choisie</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Supprimer la réserve choisie</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Monter la réserve choisie</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Descendre la réserve choisie</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Ajouter les réserves d’un fichier</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Écrire les réserves dans un fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Fermer les réserves</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Ajouter une réserve</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Modifier une réserve</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>Supprimer la réserve «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Importer des réserves</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>Fichiers de réserves (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Exporter les réserves</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>Les réserves n’ont pas pu être écrites dans %1&#xa0;: %2. Choisissez un autre dossier ou un autre nom et exportez à nouveau.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a pools file; why it was refused</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>table_window::FeedModel</name>
    <message>
        <source>(hidden)</source>
        <translation>(cachée)</translation>
    </message>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Asked of player %1</source>
        <translation>Demandé au joueur %1</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Début de l’époque %1</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Époque %1 révélée</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Joueur %1 retiré</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>La table a été fermée</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>ne correspond pas</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>pas ma demande</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Créer une table</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Adresse du &amp;serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>&amp;Nom de la table&#xa0;:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nom de la table</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Code de salle ou lien&#xa0;:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Code de salle ou lien</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>table_window::TableWindow</name>
    <message>
        <source>The table refused: %1</source>
        <translation>La table a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Table - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Personnes&#xa0;:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Personnes à la table</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>Prochain jet &amp;vu par&#xa0;:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Visibilité du prochain jet</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Meneur de jeu seulement</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>À l’aveugle</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Moi seul</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Révéler</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>&amp;Demander à un joueur</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>Re&amp;tirer un joueur</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>Verr&amp;ouiller la table</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>&amp;Fermer la table</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>À aucune table.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>À la table en tant que %1&#xa0;; la table est verrouillée.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>À la table en tant que %1.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Reconnecting... (%1)</source>
        <translation>Reconnexion... (%1)</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Table quittée.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Plus à la table&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Empreinte&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (meneur de jeu)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, absent</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Libellé du jet demandé&#xa0;:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>Retirer %1 de la table&#xa0;?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>Fermer la table pour tout le monde&#xa0;? Plus rien ne pourra y être lancé ensuite.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>Lien des &amp;joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Lien des joueurs</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Copier le lien des joueurs</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Lien du &amp;meneur de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Lien du meneur de jeu</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Copier le lien du meneur de jeu</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>La place n’est pas gardée pour le prochain démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>La chance à la table&#xa0;:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>La chance à la table</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Aucun jet compté pour l’instant.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1&#xa0;: %2, chance moyenne de %3 (%4)</translation>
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
        <translation>Règle du zéro&#xa0;!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>Règle du un&#xa0;!</translation>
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
        <translation>%1 %2 contre %3</translation>
    </message>
    <message>
        <source>%1 open</source>
        <comment>a pool for an Open Test</comment>
        <translation>%1, ouvert</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>Le nombre de dés ne peut pas être négatif. Saisissez 0 dé ou plus et relancez.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Un dé a explosé au-delà de 32767, le plus grand total qui puisse être compté. Relancez.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>Le jet a obtenu plus de 32767 réussites, le maximum qui puisse être compté. Lancez moins de dés, montez le seuil de difficulté ou montez les points par réussite bonus dans «&#xa0;À propos et options&#xa0;».</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Un nombre de réussites bonus est sorti de l’intervalle de -32768 à 32767, celui qui peut être compté. Changez le seuil de difficulté ou les points par réussite bonus dans «&#xa0;À propos et options&#xa0;».</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>Les réussites bonus sont autorisées, mais les points par réussite bonus valent 0. Choisissez un autre nombre dans «&#xa0;À propos et options&#xa0;» ou désactivez les réussites bonus.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(explosé)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>Le journal des jets est en pause&#xa0;: il n’y a aucun dossier de données de l’utilisateur où le conserver.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être ouvert (un autre programme l’a verrouillé trop longtemps).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être utilisé (un autre programme l’a verrouillé trop longtemps).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être ouvert (il a été écrit par une version plus récente de Korvessan Dice Roller (version du fichier %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être utilisé (il a été écrit par une version plus récente de Korvessan Dice Roller (version du fichier %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être ouvert (il est endommagé et n’a pas pu être mis de côté&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être utilisé (il est endommagé et n’a pas pu être mis de côté&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>Le journal des jets est en pause&#xa0;: %1 ne peut pas être utilisé (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>Le journal des jets %1 était endommagé&#xa0;: il a été mis de côté sous le nom %2 et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Un libellé ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Un libellé peut compter au plus %1 caractères&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>Une réserve a besoin d’un nom.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>Le nom d’une réserve doit être du texte UTF-8&#xa0;; celui-ci contient des octets qui n’en sont pas.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>Le nom d’une réserve ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>Le nom d’une réserve ne peut pas contenir de caractère de contrôle (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>Le nom d’une réserve peut compter au plus %1 caractères&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Réserve %1&#xa0;: &quot;name&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Une réserve nommée «&#xa0;%1&#xa0;» existe déjà&#xa0;; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Cette réserve n’existe plus.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>c’est un lien symbolique vers %1, qui n’existe pas</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>tous les noms sous lesquels le mettre de côté sont déjà pris</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 jet</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n jet</numerusform>
            <numerusform>%n jets</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>aussi basse ou plus basse dans %1 des séances</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>trop peu de jets pour en juger</translation>
    </message>
</context>
</TS>
