<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Zwiększ</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Z&amp;mniejsz</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wkl&amp;ej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>Liczba punktów na dodatkowy sukces (%1) musi mieścić się między -32768 a 32767. Wpisz mniejszą liczbę i ponownie naciśnij OK.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>Liczba punktów na dodatkowy sukces nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>Nie udało się zapisać ustawień w %1: %2. Niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Rzuca pulami wybuchających kości i liczy sukcesy względem twojego stopnia trudności.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Punkty ponad stopień trudności na każdy dodatkowy sukces</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Sukces co XX ponad ST</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Zezwól na dodatkowe sukcesy ponad stopień trudności: jeden za każde tyle punktów ponad niego, ile podaje pole przed tym polem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System...</translation>
    </message>
</context>
<context>
    <name>log_window::LogWindow</name>
    <message>
        <source>This session: no rolls yet</source>
        <translation>Ta sesja: jeszcze bez rzutów</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Ta sesja: %1, średnie szczęście %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Dziennik rzutów - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Szczęście w tej sesji</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Dlaczego dziennik jest wstrzymany</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Zapisane rzuty, od najnowszych</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Tekst wyniku wybranego rzutu</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Powtórz</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Rzuć ponownie wybraną pulą</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Kopiuj teksty wyników wybranych rzutów</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Eksportuj dziennik do CSV</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>&amp;Wyczyść dziennik...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Wyczyść cały dziennik</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Nowa sesja</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Rozpocznij nową sesję</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Zamknij dziennik rzutów</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>Prowadź &amp;dziennik rzutów</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>Eksportuj %n wybrany rzut</numerusform>
            <numerusform>Eksportuj %n wybrane rzuty</numerusform>
            <numerusform>Eksportuj %n wybranych rzutów</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Eksportuj dziennik rzutów</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>Nie udało się wyeksportować rzutów do %1: %2. Wybierz inny folder lub inną nazwę i wyeksportuj ponownie.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>Wyczyścić dziennik rzutów? Wszystkie zapisane rzuty zostaną usunięte; tego nie da się cofnąć.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>Oczka tego rzutu nie zostały zapisane: trafił do dziennika, zanim dziennik zaczął je zapisywać.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>Nie rzucono żadną kością.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>Zapisanych oczek tego rzutu nie da się odczytać.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... i jeszcze %n kość: „Kopiuj oczka” kopiuje wszystkie.</numerusform>
            <numerusform>... i jeszcze %n kości: „Kopiuj oczka” kopiuje wszystkie.</numerusform>
            <numerusform>... i jeszcze %n kości: „Kopiuj oczka” kopiuje wszystkie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Oczka wybranego rzutu, wiersz na każdą kość</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>Kopiuj &amp;oczka</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Kopiuj wszystkie oczka wybranego rzutu</translation>
    </message>
</context>
<context>
    <name>log_window::RollLogModel</name>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Maks. %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pula</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Szczęście</translation>
    </message>
</context>
<context>
    <name>main_window::MainWindow</name>
    <message>
        <source>&amp;Number of Dice</source>
        <translation>&amp;Liczba kości</translation>
    </message>
    <message>
        <source>&amp;Target Number</source>
        <translation>&amp;Stopień trudności</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Liczba kości</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Stopień trudności</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>Dodaj 10 do liczby kości</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Ustaw liczbę kości na %1</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>Dodaj 10 do stopnia trudności</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Ustaw stopień trudności na %1</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Kości sześciościenne</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Kości ośmiościenne</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Otwarty</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Rzuć</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Najwyższy rzut</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Sukcesy</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Najwyższy rzut</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>dołącz podsumowanie wyników</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Szanse</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Dziennik rzutów</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>O programie i opcje</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Oczka %1 najwyższych sum:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Oczka sum:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Pule</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>&amp;Zapisz pulę...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>Zarządzaj &amp;pulami...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Zapisz pulę</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Nazwa puli:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Program nie może użyć tego adresu serwera: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>Nie udało się utworzyć stołu: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>Nie można połączyć się ze stołem: %1 Opuść stół, aby rzucać tutaj.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>Stół przyjmuje tylko całkowite stopnie trudności.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>S&amp;tół</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>&amp;Utwórz stół...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>&amp;Dołącz do stołu...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>O&amp;puść stół</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>&amp;Okno stołu</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>Wspólnego stołu nie ma w tej wersji.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Dokładnie</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Co najmniej</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Najwyższa suma</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Szanse najwyższej sumy</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Oczekiwana najwyższa suma: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Szansa na najwyższą sumę równą 0: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Sukcesy</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Szanse sukcesów</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Co najmniej jeden sukces: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Oczekiwane sukcesy: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Szansa na brak sukcesu: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Szansa na „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>Nie do policzenia: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>najwyższą sumę co najmniej %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>co najmniej 1 sukces</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>co najmniej %n sukces</numerusform>
            <numerusform>co najmniej %n sukcesy</numerusform>
            <numerusform>co najmniej %n sukcesów</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> przy ST %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 kość daje</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n kość daje</numerusform>
            <numerusform>%n kości dają</numerusform>
            <numerusform>%n kości daje</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 %2 szans na %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Żadna pula do %1 kości nie daje %2 szans na %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Co najmniej (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Dokładnie (%)</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsWindow</name>
    <message>
        <source>Odds - %1</source>
        <translation>Szanse - %1</translation>
    </message>
    <message>
        <source>Summary of the odds</source>
        <translation>Podsumowanie szans</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>Wykres szans</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Tabela szans</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Dlaczego nie ma szans</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Kopiuj tabelę</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Kopiuj tabelę</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Zapi&amp;sz wykres...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Zapisz wykres jako obraz</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Szanse lub plan</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>S&amp;zanse</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>P&amp;lan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Zamknij okno szans</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>&amp;Odepnij</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>&amp;Przypnij</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Odepnij przypiętą pulę, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Przypnij tę pulę do porównania</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>Nie udało się zapisać wykresu w %1. Wybierz inny folder lub inną nazwę i zapisz ponownie.</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanModel</name>
    <message>
        <source>1 die</source>
        <translation>1 kość</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n kość</numerusform>
            <numerusform>%n kości</numerusform>
            <numerusform>%n kości</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, highest total %2 or more</source>
        <translation>%1, najwyższa suma %2 lub więcej</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 przy ST %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>w trakcie obliczania</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>Z szansą co najmniej tylu procent</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>Najmniej kości dla celu</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>Wstaw tyle kości do głównego okna</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Szansa celu dla każdej liczby kości i stopnia trudności</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Obliczanie najmniejszej liczby kości...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Najwyższa suma &amp;co najmniej</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>&amp;Co najmniej</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>z &amp;szansą co najmniej</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>sukcesów z &amp;szansą co najmniej</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Najwyższa suma co najmniej</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Co najmniej tyle sukcesów</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Szansa według liczby &amp;kości (w dół) i najwyższej sumy (w poprzek):</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Szansa według liczby &amp;kości (w dół) i stopnia trudności (w poprzek):</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Pula %1: &quot;name&quot; musi być tekstem.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Pula %1: &quot;mode&quot; musi mieć wartość &quot;D6&quot; lub &quot;D8&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Pula %1: &quot;openTest&quot; musi mieć wartość true lub false.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Pula %1: &quot;%2&quot; musi być liczbą całkowitą.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>Plik jest większy niż 1 MB, większy niż jakikolwiek plik pul.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>Plik nie jest plikiem JSON (wiersz %1, kolumna %2: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>Plik nie jest plikiem JSON (wiersz %1, kolumna %2: wartości są zagnieżdżone zbyt głęboko).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>Plik nie jest plikiem pul (jego &quot;format&quot; to nie &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>Plik pul ma wersję, której ten program nie zna (tylko wersja %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>Plik pul nie ma listy &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>Pula %1 nie jest obiektem.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>Pula %1 nie ma pola &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Pula %1: &quot;%2&quot; musi być liczbą całkowitą od -32768 do 32767.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>Plik pul zawiera %n pulę; naraz można zaimportować najwyżej 1000.</numerusform>
            <numerusform>Plik pul zawiera %n pule; naraz można zaimportować najwyżej 1000.</numerusform>
            <numerusform>Plik pul zawiera %n pul; naraz można zaimportować najwyżej 1000.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Nazwa puli</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Liczba kości</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Stopień trudności</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>k&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Kości sześciościenne</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>k&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Kości ośmiościenne</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Test &amp;otwarty</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Rzut na najwyższą sumę zamiast na sukcesy</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Zachowaj tę pulę</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Pozostaw pulę bez zmian</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Kości:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>&amp;Stopień trudności:</translation>
    </message>
    <message>
        <source>Die mode:</source>
        <translation>Rodzaj kości:</translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolsDialog</name>
    <message>
        <source>Pools - %1</source>
        <translation>Pule - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Zapisane pule, po kolei</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Dlaczego nie można zmienić pul</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Dodaj pulę</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Edytuj wybraną pulę</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Usuń wybraną pulę</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Przesuń wybraną pulę w górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>W dó&amp;ł</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Przesuń wybraną pulę w dół</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Dodaj pule z pliku</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;ksportuj...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Zapisz pule do pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Zamknij pule</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Dodaj pulę</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Edytuj pulę</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>Usunąć pulę „%1”?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Importuj pule</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>Pliki pul (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Eksportuj pule</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>Nie udało się zapisać pul do %1: %2. Wybierz inny folder lub inną nazwę i wyeksportuj ponownie.</translation>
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
        <translation>(ukryty)</translation>
    </message>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Maks. %1</translation>
    </message>
    <message>
        <source>Asked of player %1</source>
        <translation>Prośba do gracza %1</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Początek epoki %1</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Epoka %1 ujawniona</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Gracz %1 usunięty</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>Stół został zamknięty</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>sprawdzony</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>nie zgadza się</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>nie moja prośba</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pula</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdzenie</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Utwórz stół</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Dołącz do stołu</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Adres &amp;serwera:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>&amp;Nazwa stołu:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nazwa stołu</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Kod pokoju lub link:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Kod pokoju lub link</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Twoje imię:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>table_window::TableWindow</name>
    <message>
        <source>The table refused: %1</source>
        <translation>Stół odmówił: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Stół - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Osoby:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Osoby przy stole</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>&amp;Następny rzut widzą:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Widoczność następnego rzutu</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczny</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Tylko mistrz gry</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>W ciemno</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Tylko ja</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Ujawnij</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>&amp;Poproś gracza</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>U&amp;suń gracza</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>&amp;Zablokuj stół</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>Za&amp;mknij stół</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Odcisk</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>Nie przy stole.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Łączenie z %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>Przy stole jako %1; stół jest zablokowany.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>Przy stole jako %1.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ponowne łączenie...</translation>
    </message>
    <message>
        <source>Reconnecting... (%1)</source>
        <translation>Ponowne łączenie... (%1)</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Opuszczono stół.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Już nie przy stole: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Odcisk: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (mistrz gry)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, nieobecny</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Etykieta rzutu, o który prosisz:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>Usunąć %1 ze stołu?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>Zamknąć stół dla wszystkich? Potem nie będzie można przy nim rzucać.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>&amp;Link dla graczy:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Link dla graczy</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Kopiuj link dla graczy</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Link mistrza &amp;gry:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Link mistrza gry</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>Kop&amp;iuj</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Kopiuj link mistrza gry</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>Miejsce nie zostanie zachowane do następnego uruchomienia: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>Szczęście przy stole:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>Szczęście przy stole</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Jeszcze bez policzonych rzutów.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1: %2, średnie szczęście %3 (%4)</translation>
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
        <translation>Zasada zera!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>Zasada jedynki!</translation>
    </message>
    <message>
        <source>D8</source>
        <comment>eight-sided dice</comment>
        <translation>k8</translation>
    </message>
    <message>
        <source>D6</source>
        <comment>six-sided dice</comment>
        <translation>k6</translation>
    </message>
    <message>
        <source>%1 %2 vs %3</source>
        <comment>a pool: the number of dice, the die (D6), the target number</comment>
        <translation>%1 %2 przy ST %3</translation>
    </message>
    <message>
        <source>%1 open</source>
        <comment>a pool for an Open Test</comment>
        <translation>%1, otwarty</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>Liczba kości nie może być ujemna. Wpisz 0 lub więcej kości i rzuć ponownie.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Kość wybuchła ponad 32767, największą sumę, jaką da się policzyć. Rzuć ponownie.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>Rzut dał ponad 32767 sukcesów, najwięcej, ile da się policzyć. Rzuć mniejszą liczbą kości, podnieś stopień trudności albo podnieś punkty na dodatkowy sukces w „O programie i opcje”.</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Liczba dodatkowych sukcesów wyszła poza zakres od -32768 do 32767, który da się policzyć. Zmień stopień trudności albo punkty na dodatkowy sukces w „O programie i opcje”.</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>Dodatkowe sukcesy są dozwolone, ale punkty na dodatkowy sukces wynoszą 0. Ustaw inną liczbę w „O programie i opcje” albo wyłącz dodatkowe sukcesy.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(wybuchła)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>Dziennik rzutów jest wstrzymany: nie ma folderu danych użytkownika, w którym można by go trzymać.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można otworzyć %1 (inny program zbyt długo trzymał go zablokowanym).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można użyć %1 (inny program zbyt długo trzymał go zablokowanym).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można otworzyć %1 (został zapisany przez nowszą wersję Korvessan Dice Roller (wersja pliku %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można użyć %1 (został zapisany przez nowszą wersję Korvessan Dice Roller (wersja pliku %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można otworzyć %1 (jest uszkodzony i nie udało się go odłożyć na bok: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można użyć %1 (jest uszkodzony i nie udało się go odłożyć na bok: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można otworzyć %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>Dziennik rzutów jest wstrzymany: nie można użyć %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>Dziennik rzutów %1 był uszkodzony: odłożono go na bok jako %2 i rozpoczęto nowy dziennik.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Etykieta nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Etykieta może mieć najwyżej %1 znaków; ta ma %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>Pula musi mieć nazwę.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>Nazwa puli musi być tekstem UTF-8; ta zawiera bajty, które nim nie są.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>Nazwa puli nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>Nazwa puli nie może zawierać znaku sterującego (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>Nazwa puli może mieć najwyżej %1 znaków; ta ma %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Pula %1: &quot;name&quot;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Pula o nazwie „%1” już istnieje; wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Tej puli już nie ma.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>to dowiązanie symboliczne do %1, które nie istnieje</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>wszystkie nazwy, pod którymi można go odłożyć na bok, są już zajęte</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 rzut</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n rzut</numerusform>
            <numerusform>%n rzuty</numerusform>
            <numerusform>%n rzutów</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>tak samo niskie lub niższe w %1 sesji</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>za mało rzutów, by ocenić</translation>
    </message>
</context>
</TS>
