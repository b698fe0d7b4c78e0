<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Dis&amp;minuir</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>Los puntos por éxito adicional (%1) deben estar entre -32768 y 32767. Escribe un número menor y vuelve a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>Los puntos por éxito adicional no pueden contener un salto de línea.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>No se pudieron guardar los ajustes en %1: %2. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Tira reservas de dados explosivos y cuenta los éxitos contra tu número objetivo.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Puntos por encima del número objetivo por cada éxito adicional</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Éxito cada XX sobre el NO</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Permitir éxitos adicionales por encima del número objetivo: uno por cada tantos puntos por encima como indica la casilla anterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Esta sesión: aún no hay tiradas</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Esta sesión: %1, suerte media del %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Registro de tiradas - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Suerte de esta sesión</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Por qué el registro está en pausa</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Tiradas registradas, las más recientes primero</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Texto del resultado de la tirada elegida</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Volver a tirar la reserva elegida</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Copiar los textos de resultado de las tiradas elegidas</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Exportar el registro como CSV</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>&amp;Vaciar registro...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Vaciar todo el registro</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Nueva sesión</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Empezar una sesión nueva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Cerrar el registro de tiradas</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>&amp;Guardar registro de tiradas</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>Exportar %n tirada elegida</numerusform>
            <numerusform>Exportar %n tiradas elegidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Exportar el registro de tiradas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>No se pudieron exportar las tiradas a %1: %2. Elige otra carpeta u otro nombre y vuelve a exportar.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>¿Vaciar el registro de tiradas? Se borrarán todas las tiradas registradas; no se puede deshacer.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>Las caras de esta tirada no se guardaron: se registró antes de que el registro las guardara.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>No se tiró ningún dado.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>Las caras guardadas de esta tirada no se pueden leer.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... y %n dado más: «Copiar caras» los copia todos.</numerusform>
            <numerusform>... y %n dados más: «Copiar caras» los copia todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Caras de la tirada seleccionada, una línea por dado</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>Copiar c&amp;aras</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Copiar todas las caras de la tirada seleccionada</translation>
    </message>
</context>
<context>
    <name>log_window::RollLogModel</name>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Máx. %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
</context>
<context>
    <name>main_window::MainWindow</name>
    <message>
        <source>&amp;Number of Dice</source>
        <translation>&amp;Número de dados</translation>
    </message>
    <message>
        <source>&amp;Target Number</source>
        <translation>Número &amp;objetivo</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Número de dados</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Número objetivo</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>Sumar 10 al número de dados</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Poner el número de dados en %1</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>Sumar 10 al número objetivo</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Poner el número objetivo en %1</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dados de seis caras</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dados de ocho caras</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Tirada más alta</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Éxitos</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Tirada más alta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>incluir un resumen de los resultados</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Registro de tiradas</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>Acerca de y opciones</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Caras de los %1 totales más altos:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Caras de los totales:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Reservas</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>&amp;Guardar reserva...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>&amp;Administrar reservas...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Guardar reserva</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Nombre de la reserva:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Este programa no puede usar esa dirección de servidor: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>No se pudo crear la mesa: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>No se puede llegar a la mesa: %1 Deja la mesa para tirar aquí.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>La mesa solo acepta números objetivo enteros.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>&amp;Mesa</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>&amp;Crear mesa...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>&amp;Unirse a una mesa...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>&amp;Dejar la mesa</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>&amp;Ventana de la mesa</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>La mesa compartida no está en esta versión.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Exactamente</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Al menos</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Total más alto</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Probabilidades del total más alto</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Total más alto esperado: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Probabilidad de un total más alto de 0: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Éxitos</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Probabilidades de los éxitos</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Al menos un éxito: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Éxitos esperados: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Probabilidad de ningún éxito: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Probabilidad de «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>No se puede contar: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>un total más alto de al menos %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>al menos 1 éxito</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>al menos %n éxito</numerusform>
            <numerusform>al menos %n éxitos</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> contra %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 dado da</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n dado da</numerusform>
            <numerusform>%n dados dan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 un %2 de probabilidad de obtener %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Ninguna reserva de hasta %1 dados llega a un %2 de probabilidad de obtener %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Al menos (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Exactamente (%)</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsWindow</name>
    <message>
        <source>Odds - %1</source>
        <translation>Probabilidades - %1</translation>
    </message>
    <message>
        <source>Summary of the odds</source>
        <translation>Resumen de las probabilidades</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>Gráfico de las probabilidades</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Tabla de las probabilidades</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Por qué no hay probabilidades</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar tabla</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Copiar la tabla</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Guardar gráfico...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Guardar el gráfico como imagen</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Probabilidades o plan</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>&amp;Probabilidades</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>P&amp;lan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Cerrar la ventana de probabilidades</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>&amp;Soltar</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Soltar la reserva fijada, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Fijar esta reserva para comparar</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>No se pudo guardar el gráfico en %1. Elige otra carpeta u otro nombre y vuelve a guardar.</translation>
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
            <numerusform>%n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, highest total %2 or more</source>
        <translation>%1, total más alto de %2 o más</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>calculándose</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>Con una probabilidad de al menos este porcentaje</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>La menor cantidad de dados para el objetivo</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>Poner esta cantidad de dados en la ventana principal</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Probabilidad del objetivo para cada cantidad de dados y número objetivo</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Calculando la menor cantidad de dados...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Un total más alto de &amp;al menos</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>&amp;Al menos</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>con una proba&amp;bilidad de al menos</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>éxitos con una proba&amp;bilidad de al menos</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Un total más alto de al menos</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Al menos esta cantidad de éxitos</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Probabilidad por &amp;dados (filas) y total más alto (columnas):</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Probabilidad por &amp;dados (filas) y número objetivo (columnas):</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Reserva %1: &quot;name&quot; debe ser un texto.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Reserva %1: &quot;mode&quot; debe ser &quot;D6&quot; o &quot;D8&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Reserva %1: &quot;openTest&quot; debe ser true o false.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Reserva %1: &quot;%2&quot; debe ser un número entero.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>El archivo ocupa más de 1 MB, más que cualquier archivo de reservas.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>El archivo no es JSON (línea %1, columna %2: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>El archivo no es JSON (línea %1, columna %2: los valores están anidados a demasiada profundidad).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>El archivo no es un archivo de reservas (su &quot;format&quot; no es &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>El archivo de reservas es de una versión que este programa no conoce (solo la versión %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>El archivo de reservas no tiene una lista &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>La reserva %1 no es un objeto.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>La reserva %1 no tiene &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Reserva %1: &quot;%2&quot; debe ser un número entero de -32768 a 32767.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>El archivo de reservas contiene %n reserva; como máximo se pueden importar 1000 a la vez.</numerusform>
            <numerusform>El archivo de reservas contiene %n reservas; como máximo se pueden importar 1000 a la vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Nombre de la reserva</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Número de dados</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Número objetivo</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>D&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dados de seis caras</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>D&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dados de ocho caras</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Prueba &amp;abierta</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Tirar por el total más alto en vez de por éxitos</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Conservar esta reserva</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Dejar la reserva como estaba</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Dados:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>Número &amp;objetivo:</translation>
    </message>
    <message>
        <source>Die mode:</source>
        <translation>Tipo de dado:</translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolsDialog</name>
    <message>
        <source>Pools - %1</source>
        <translation>Reservas - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Reservas guardadas, en orden</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Por qué no se pueden cambiar las reservas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Añadir una reserva</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Editar la reserva elegida</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Borrar...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Borrar la reserva elegida</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Subir la reserva elegida</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Bajar la reserva elegida</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Añadir las reservas de un archivo</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Escribir las reservas en un archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Cerrar las reservas</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Añadir una reserva</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Editar una reserva</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>¿Borrar la reserva «%1»?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Importar reservas</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>Archivos de reservas (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Exportar reservas</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>No se pudieron escribir las reservas en %1: %2. Elige otra carpeta u otro nombre y vuelve a exportar.</translation>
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
        <translation>(oculta)</translation>
    </message>
    <message>
        <source>H %1</source>
        <comment>the highest total of an Open Test</comment>
        <translation>Máx. %1</translation>
    </message>
    <message>
        <source>Asked of player %1</source>
        <translation>Pedida al jugador %1</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Empieza la época %1</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Época %1 revelada</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Jugador %1 expulsado</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>La mesa se cerró</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>comprobada</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>no coincide</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>no es mi petición</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Crear mesa</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Unirse a una mesa</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Dirección del &amp;servidor:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>&amp;Nombre de la mesa:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nombre de la mesa</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Código de sala o enlace:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Código de sala o enlace</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Tu nombre:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>table_window::TableWindow</name>
    <message>
        <source>The table refused: %1</source>
        <translation>La mesa lo rechazó: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Mesa - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Personas:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Personas en la mesa</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>Próxima tirada &amp;visible para:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Visibilidad de la próxima tirada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Solo el máster</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>A ciegas</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Solo yo</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Revelar</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>Pedir a un &amp;jugador</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>E&amp;xpulsar a un jugador</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>&amp;Bloquear la mesa</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>&amp;Cerrar la mesa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>No estás en ninguna mesa.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>En la mesa como %1; la mesa está bloqueada.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>En la mesa como %1.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Reconnecting... (%1)</source>
        <translation>Reconectando... (%1)</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Has dejado la mesa.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Ya no estás en la mesa: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Huella: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (máster)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, ausente</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Etiqueta de la tirada pedida:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>¿Expulsar a %1 de la mesa?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>¿Cerrar la mesa para todos? Después no se podrá tirar en ella.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>&amp;Enlace para jugadores:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Enlace para jugadores</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Copiar el enlace para jugadores</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Enlace del &amp;máster:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Enlace del máster</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Copiar el enlace del máster</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>El asiento no se guarda para el próximo inicio: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>La suerte en la mesa:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>La suerte en la mesa</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Aún no hay tiradas contadas.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1: %2, suerte media del %3 (%4)</translation>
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
        <translation>¡Regla del cero!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>¡Regla del uno!</translation>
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
        <translation>%1 %2 contra %3</translation>
    </message>
    <message>
        <source>%1 open</source>
        <comment>a pool for an Open Test</comment>
        <translation>%1, abierta</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>El número de dados no puede ser negativo. Introduce 0 o más dados y vuelve a tirar.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Un dado explotó por encima de 32767, el mayor total que se puede contar. Vuelve a tirar.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>La tirada obtuvo más de 32767 éxitos, el máximo que se puede contar. Tira menos dados, sube el número objetivo o sube los puntos por éxito adicional en «Acerca de y opciones».</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Un recuento de éxitos adicionales quedó fuera de -32768 a 32767, el rango que se puede contar. Cambia el número objetivo o los puntos por éxito adicional en «Acerca de y opciones».</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>Los éxitos adicionales están permitidos, pero los puntos por éxito adicional son 0. Pon otro número en «Acerca de y opciones» o desactiva los éxitos adicionales.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(explotado)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>El registro de tiradas está en pausa: no hay una carpeta de datos del usuario donde guardarlo.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>El registro de tiradas está en pausa: no se puede abrir %1 (otro programa lo tuvo bloqueado demasiado tiempo).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>El registro de tiradas está en pausa: no se puede usar %1 (otro programa lo tuvo bloqueado demasiado tiempo).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>El registro de tiradas está en pausa: no se puede abrir %1 (lo escribió una versión más reciente de Korvessan Dice Roller (versión del archivo %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>El registro de tiradas está en pausa: no se puede usar %1 (lo escribió una versión más reciente de Korvessan Dice Roller (versión del archivo %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>El registro de tiradas está en pausa: no se puede abrir %1 (está dañado y no se pudo apartar: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>El registro de tiradas está en pausa: no se puede usar %1 (está dañado y no se pudo apartar: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>El registro de tiradas está en pausa: no se puede abrir %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>El registro de tiradas está en pausa: no se puede usar %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>El registro de tiradas %1 estaba dañado: se apartó como %2 y se empezó un registro nuevo.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Una etiqueta no puede contener un salto de línea.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Una etiqueta puede tener como máximo %1 caracteres; esta tiene %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>Una reserva necesita un nombre.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>El nombre de una reserva debe ser texto UTF-8; este tiene bytes que no lo son.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>El nombre de una reserva no puede contener un salto de línea.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>El nombre de una reserva no puede contener un carácter de control (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>El nombre de una reserva puede tener como máximo %1 caracteres; este tiene %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Reserva %1: &quot;name&quot;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Ya existe una reserva llamada «%1»; elige otro nombre.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Esa reserva ya no existe.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>es un enlace simbólico a %1, que no existe</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>todos los nombres con los que se podría apartar ya están ocupados</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 tirada</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n tirada</numerusform>
            <numerusform>%n tiradas</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>igual o más baja en el %1 de las sesiones</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>muy pocas tiradas para saberlo</translation>
    </message>
</context>
</TS>
