<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>У&amp;меньшить</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>Число очков на дополнительный успех (%1) должно быть от -32768 до 32767. Введите меньшее число и снова нажмите ОК.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>Число очков на дополнительный успех не может содержать перевод строки.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>Не удалось сохранить настройки в %1: %2. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Бросает пулы взрывающихся кубиков и считает успехи против заданной сложности.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Очков сверх сложности на каждый дополнительный успех</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Успех за XX очков сверх</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Разрешить дополнительные успехи сверх сложности: по одному за каждые столько очков сверх неё, сколько указано в поле перед этим</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Сведения...</translation>
    </message>
</context>
<context>
    <name>log_window::LogWindow</name>
    <message>
        <source>This session: no rolls yet</source>
        <translation>Эта сессия: бросков пока нет</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Эта сессия: %1, удача в среднем %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Журнал бросков - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Удача этой сессии</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Почему журнал приостановлен</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Записанные броски, сначала новые</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Текст результата выбранного броска</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Бросить выбранный пул ещё раз</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Копировать тексты результатов выбранных бросков</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Экспортировать журнал в CSV</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>&amp;Очистить журнал...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Очистить весь журнал</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Новая сессия</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Начать новую сессию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Закрыть журнал бросков</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>&amp;Вести журнал бросков</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>Экспорт %n выбранного броска</numerusform>
            <numerusform>Экспорт %n выбранных бросков</numerusform>
            <numerusform>Экспорт %n выбранных бросков</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Экспорт журнала бросков</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>Не удалось экспортировать броски в %1: %2. Выберите другую папку или другое имя и экспортируйте снова.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>Очистить журнал бросков? Все записанные броски будут удалены; это нельзя отменить.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>Грани этого броска не сохранены: он попал в журнал раньше, чем журнал начал их сохранять.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>Ни один кубик не брошен.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>Сохранённые грани этого броска не удаётся прочитать.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... и ещё %n кубик: «Копировать грани» копирует все.</numerusform>
            <numerusform>... и ещё %n кубика: «Копировать грани» копирует все.</numerusform>
            <numerusform>... и ещё %n кубиков: «Копировать грани» копирует все.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Грани выбранного броска, по строке на кубик</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>Копировать &amp;грани</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Копировать все грани выбранного броска</translation>
    </message>
</context>
<context>
    <name>log_window::RollLogModel</name>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Макс. %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
</context>
<context>
    <name>main_window::MainWindow</name>
    <message>
        <source>&amp;Number of Dice</source>
        <translation>&amp;Число кубиков</translation>
    </message>
    <message>
        <source>&amp;Target Number</source>
        <translation>&amp;Сложность</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Число кубиков</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>Прибавить 10 к числу кубиков</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Задать число кубиков: %1</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>Прибавить 10 к сложности</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Задать сложность: %1</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Шестигранные кубики</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Восьмигранные кубики</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Открытая</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Бросить</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Лучший бросок</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Лучший бросок</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>добавить сводку результатов</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Шансы</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Журнал бросков</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>О программе и параметры</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Грани %1 наибольших сумм:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Грани сумм:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Пулы</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>&amp;Сохранить пул...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>&amp;Управление пулами...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Сохранить пул</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Название пула:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Программа не может использовать этот адрес сервера: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>Не удалось создать стол: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>Стол недоступен: %1 Покиньте стол, чтобы бросать здесь.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>Стол принимает только целую сложность.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>С&amp;тол</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>&amp;Создать стол...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>&amp;Присоединиться к столу...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>По&amp;кинуть стол</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>&amp;Окно стола</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>Общего стола нет в этой сборке.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Ровно</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Не меньше</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Наибольшая сумма</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Шансы наибольшей суммы</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Ожидаемая наибольшая сумма: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Шанс, что наибольшая сумма равна 0: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Шансы успехов</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Хотя бы один успех: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Ожидаемые успехи: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Шанс ни одного успеха: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Шанс «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>Нельзя подсчитать: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>наибольшую сумму не меньше %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>хотя бы 1 успех</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>не меньше %n успеха</numerusform>
            <numerusform>не меньше %n успехов</numerusform>
            <numerusform>не меньше %n успехов</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> против сложности %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 кубик даёт</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n кубик даёт</numerusform>
            <numerusform>%n кубика дают</numerusform>
            <numerusform>%n кубиков дают</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 шанс %2 получить %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Ни один пул до %1 кубиков не даёт шанса %2 получить %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Не меньше (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Ровно (%)</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsWindow</name>
    <message>
        <source>Odds - %1</source>
        <translation>Шансы - %1</translation>
    </message>
    <message>
        <source>Summary of the odds</source>
        <translation>Сводка шансов</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>График шансов</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Таблица шансов</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Почему шансов нет</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Копировать таблицу</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Копировать таблицу</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Сохранить график...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Сохранить график как картинку</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Шансы или план</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>&amp;Шансы</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>П&amp;лан</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Закрыть окно шансов</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>&amp;Открепить</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>&amp;Закрепить</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Открепить закреплённый пул, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Закрепить этот пул для сравнения</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>Не удалось сохранить график в %1. Выберите другую папку или другое имя и сохраните снова.</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanModel</name>
    <message>
        <source>1 die</source>
        <translation>1 кубик</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n кубик</numerusform>
            <numerusform>%n кубика</numerusform>
            <numerusform>%n кубиков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, highest total %2 or more</source>
        <translation>%1, наибольшая сумма %2 или больше</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 против сложности %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>вычисляется</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>С вероятностью не меньше стольких процентов</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>Наименьшее число кубиков для цели</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Использовать</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>Подставить столько кубиков в главное окно</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Шанс цели для каждого числа кубиков и сложности</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Вычисляется наименьшее число кубиков...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Наибольшая сумма &amp;не меньше</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>&amp;Не меньше</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>с &amp;вероятностью не меньше</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>успехов с &amp;вероятностью не меньше</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Наибольшая сумма не меньше</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Не меньше стольких успехов</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Шанс по числу &amp;кубиков (вниз) и наибольшей сумме (вправо):</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Шанс по числу &amp;кубиков (вниз) и сложности (вправо):</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Пул %1: &quot;name&quot; должно быть текстом.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Пул %1: &quot;mode&quot; должно быть &quot;D6&quot; или &quot;D8&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Пул %1: &quot;openTest&quot; должно быть true или false.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Пул %1: &quot;%2&quot; должно быть целым числом.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>Файл больше 1 МБ — больше любого файла пулов.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>Файл не в формате JSON (строка %1, столбец %2: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>Файл не в формате JSON (строка %1, столбец %2: значения вложены слишком глубоко).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>Файл не является файлом пулов (его &quot;format&quot; — не &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>Файл пулов имеет версию, которую эта программа не знает (только версия %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>В файле пулов нет списка &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>Пул %1 не является объектом.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>У пула %1 нет &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Пул %1: &quot;%2&quot; должно быть целым числом от -32768 до 32767.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>Файл пулов содержит %n пул; за один раз можно импортировать не больше 1000.</numerusform>
            <numerusform>Файл пулов содержит %n пула; за один раз можно импортировать не больше 1000.</numerusform>
            <numerusform>Файл пулов содержит %n пулов; за один раз можно импортировать не больше 1000.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Название пула</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Число кубиков</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>к&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Шестигранные кубики</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>к&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Восьмигранные кубики</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Открытая проверка</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Бросок на наибольшую сумму вместо успехов</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Сохранить этот пул</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Оставить пул как был</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Кубики:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>&amp;Сложность:</translation>
    </message>
    <message>
        <source>Die mode:</source>
        <translation>Тип кубиков:</translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolsDialog</name>
    <message>
        <source>Pools - %1</source>
        <translation>Пулы - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Сохранённые пулы по порядку</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Почему пулы нельзя изменить</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Добавить пул</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Изменить выбранный пул</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Удалить выбранный пул</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Переместить выбранный пул вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Переместить выбранный пул вниз</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Им&amp;порт...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Добавить пулы из файла</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Записать пулы в файл</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Закрыть пулы</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Добавление пула</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Изменение пула</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>Удалить пул «%1»?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Импорт пулов</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>Файлы пулов (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Экспорт пулов</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>Не удалось записать пулы в %1: %2. Выберите другую папку или другое имя и экспортируйте снова.</translation>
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
        <translation>(скрыт)</translation>
    </message>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Макс. %1</translation>
    </message>
    <message>
        <source>Asked of player %1</source>
        <translation>Запрошено у игрока %1</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Начало эпохи %1</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Эпоха %1 раскрыта</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Игрок %1 удалён</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>Стол закрыт</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>проверен</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>не совпадает</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>не мой запрос</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Создать стол</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Присоединиться к столу</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Адрес &amp;сервера:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>&amp;Название стола:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Название стола</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Код комнаты или ссылка:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Код комнаты или ссылка</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Ваше имя:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>table_window::TableWindow</name>
    <message>
        <source>The table refused: %1</source>
        <translation>Стол отказал: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Стол - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Люди:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Люди за столом</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>&amp;Следующий бросок видят:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Видимость следующего броска</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Всем</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Только ведущему</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Вслепую</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Только мне</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Раскрыть</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>Попросить &amp;игрока</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>&amp;Удалить игрока</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>&amp;Запереть стол</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>З&amp;акрыть стол</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Отпечаток</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>Не за столом.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Подключение к %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>За столом как %1; стол заперт.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>За столом как %1.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <source>Reconnecting... (%1)</source>
        <translation>Переподключение... (%1)</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Вы покинули стол.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Больше не за столом: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Отпечаток: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (ведущий)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, нет на месте</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Метка запрошенного броска:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>Удалить %1 из-за стола?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>Закрыть стол для всех? После этого за ним нельзя будет бросать.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>Ссылка для и&amp;гроков:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Ссылка для игроков</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Копировать ссылку для игроков</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Ссылка &amp;ведущего:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Ссылка ведущего</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>К&amp;опировать</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Копировать ссылку ведущего</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>Место не сохраняется до следующего запуска: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>Удача за столом:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>Удача за столом</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Засчитанных бросков пока нет.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1: %2, удача в среднем %3 (%4)</translation>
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
        <translation>Правило нуля!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>Правило единицы!</translation>
    </message>
    <message>
        <source>D8</source>
        <comment>eight-sided dice</comment>
        <translation>к8</translation>
    </message>
    <message>
        <source>D6</source>
        <comment>six-sided dice</comment>
        <translation>к6</translation>
    </message>
    <message>
        <source>%1 %2 vs %3</source>
        <comment>a pool: the number of dice, the die (D6), the target number</comment>
        <translation>%1 %2 против %3</translation>
    </message>
    <message>
        <source>%1 open</source>
        <comment>a pool for an Open Test</comment>
        <translation>%1, открытая</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>Число кубиков не может быть отрицательным. Введите 0 или больше кубиков и бросьте снова.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Кубик взорвался выше 32767 — наибольшей суммы, которую можно подсчитать. Бросьте снова.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>Бросок дал больше 32767 успехов — больше, чем можно подсчитать. Бросьте меньше кубиков, повысьте сложность или увеличьте число очков на дополнительный успех в «О программе и параметры».</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Число дополнительных успехов вышло за пределы от -32768 до 32767 — диапазона, который можно подсчитать. Измените сложность или число очков на дополнительный успех в «О программе и параметры».</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>Дополнительные успехи разрешены, но очков на дополнительный успех — 0. Задайте другое число в «О программе и параметры» или отключите дополнительные успехи.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(взорвался)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>Журнал бросков приостановлен: нет папки данных пользователя, где его хранить.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>Журнал бросков приостановлен: не удаётся открыть %1 (другая программа слишком долго держала его заблокированным).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>Журнал бросков приостановлен: не удаётся использовать %1 (другая программа слишком долго держала его заблокированным).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Журнал бросков приостановлен: не удаётся открыть %1 (он записан более новой версией Korvessan Dice Roller (версия файла %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>Журнал бросков приостановлен: не удаётся использовать %1 (он записан более новой версией Korvessan Dice Roller (версия файла %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>Журнал бросков приостановлен: не удаётся открыть %1 (он повреждён, и его не удалось отложить: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>Журнал бросков приостановлен: не удаётся использовать %1 (он повреждён, и его не удалось отложить: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>Журнал бросков приостановлен: не удаётся открыть %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>Журнал бросков приостановлен: не удаётся использовать %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>Журнал бросков %1 был повреждён: он отложен как %2, и начат новый журнал.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Метка не может содержать перевод строки.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Метка может быть не длиннее %1 символов; в этой %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>У пула должно быть название.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>Название пула должно быть текстом UTF-8; в этом есть байты, которые им не являются.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>Название пула не может содержать перевод строки.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>Название пула не может содержать управляющий символ (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>Название пула может быть не длиннее %1 символов; в этом %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Пул %1: &quot;name&quot;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Пул с названием «%1» уже есть; выберите другое название.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Этого пула больше нет.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>это символическая ссылка на %1, которая не существует</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>все имена, под которыми его можно отложить, уже заняты</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 бросок</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n бросок</numerusform>
            <numerusform>%n броска</numerusform>
            <numerusform>%n бросков</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>так же низко или ниже в %1 сессий</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>слишком мало бросков для оценки</translation>
    </message>
</context>
</TS>
