<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Dimi&amp;nuir</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>about_dialog</name>
    <message>
        <source>The points per bonus success (%1) must lie between -32768 and 32767. Enter a smaller number and press OK again.</source>
        <translation>Os pontos por sucesso bônus (%1) devem ficar entre -32768 e 32767. Digite um número menor e pressione OK de novo.</translation>
    </message>
    <message>
        <source>The points per bonus success cannot hold a line break.</source>
        <translation>Os pontos por sucesso bônus não podem conter uma quebra de linha.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was changed.</source>
        <comment>%2: the system&apos;s words for what went wrong</comment>
        <translation>Não foi possível salvar as configurações em %1: %2. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>about_dialog::AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Rolls open-ended dice pools and counts the successes against your target number.</source>
        <translation>Rola paradas de dados explosivos e conta os sucessos contra o seu número-alvo.</translation>
    </message>
    <message>
        <source>Points over the target number per bonus success</source>
        <translation>Pontos acima do número-alvo por sucesso bônus</translation>
    </message>
    <message>
        <source>Allow Success Over XX TN</source>
        <translation>Sucesso por XX &gt; NA</translation>
    </message>
    <message>
        <source>Allow bonus successes over the target number: one for every so many points over it as the box before this says</source>
        <translation>Permitir sucessos bônus acima do número-alvo: um a cada tantos pontos acima dele quanto indica a caixa anterior</translation>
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
        <translation>Esta sessão: nenhuma rolagem ainda</translation>
    </message>
    <message>
        <source>This session: %1, luck %2 on average (%3)</source>
        <translation>Esta sessão: %1, sorte média de %2 (%3)</translation>
    </message>
    <message>
        <source>Roll Log - %1</source>
        <translation>Registro de rolagens - %1</translation>
    </message>
    <message>
        <source>Luck of this session</source>
        <translation>Sorte desta sessão</translation>
    </message>
    <message>
        <source>Why the log is paused</source>
        <translation>Por que o registro está pausado</translation>
    </message>
    <message>
        <source>Logged rolls, newest first</source>
        <translation>Rolagens registradas, mais recentes primeiro</translation>
    </message>
    <message>
        <source>Result text of the selected roll</source>
        <translation>Texto do resultado da rolagem escolhida</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Roll the selected pool again</source>
        <translation>Rolar de novo a parada escolhida</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected rolls&apos; result texts</source>
        <translation>Copiar os textos de resultado das rolagens escolhidas</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export the log as CSV</source>
        <translation>Exportar o registro como CSV</translation>
    </message>
    <message>
        <source>C&amp;lear Log...</source>
        <translation>&amp;Limpar registro...</translation>
    </message>
    <message>
        <source>Clear the whole log</source>
        <translation>Limpar todo o registro</translation>
    </message>
    <message>
        <source>&amp;New Session</source>
        <translation>&amp;Nova sessão</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Começar uma nova sessão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the roll log</source>
        <translation>Fechar o registro de rolagens</translation>
    </message>
    <message>
        <source>&amp;Keep a log of rolls</source>
        <translation>&amp;Manter registro das rolagens</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Selected Rolls</source>
        <translation>
            <numerusform>Exportar %n rolagem escolhida</numerusform>
            <numerusform>Exportar %n rolagens escolhidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the Roll Log</source>
        <translation>Exportar o registro de rolagens</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rolls could not be exported to %1: %2. Choose another folder or name and export again.</source>
        <translation>Não foi possível exportar as rolagens para %1: %2. Escolha outra pasta ou outro nome e exporte de novo.</translation>
    </message>
    <message>
        <source>Clear the roll log? Every logged roll is removed; this cannot be undone.</source>
        <translation>Limpar o registro de rolagens? Todas as rolagens registradas serão removidas; isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The faces of this roll were not kept: it was logged before the log kept them.</source>
        <translation>As faces desta rolagem não foram guardadas: ela foi registrada antes de o registro guardá-las.</translation>
    </message>
    <message>
        <source>No dice were rolled.</source>
        <translation>Nenhum dado foi rolado.</translation>
    </message>
    <message>
        <source>The faces kept for this roll cannot be read.</source>
        <translation>As faces guardadas desta rolagem não podem ser lidas.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more dice: Copy Faces copies them all.</source>
        <translation>
            <numerusform>... e mais %n dado: “Copiar faces” copia todos.</numerusform>
            <numerusform>... e mais %n dados: “Copiar faces” copia todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faces of the selected roll, a line for each die</source>
        <translation>Faces da rolagem selecionada, uma linha por dado</translation>
    </message>
    <message>
        <source>Copy &amp;Faces</source>
        <translation>Copiar &amp;faces</translation>
    </message>
    <message>
        <source>Copy every face of the selected roll</source>
        <translation>Copiar todas as faces da rolagem selecionada</translation>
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
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Sorte</translation>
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
        <translation>Número-&amp;alvo</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Número de dados</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Número-alvo</translation>
    </message>
    <message>
        <source>Add 10 to the number of dice</source>
        <translation>Somar 10 ao número de dados</translation>
    </message>
    <message>
        <source>Set the number of dice to %1</source>
        <translation>Definir o número de dados como %1</translation>
    </message>
    <message>
        <source>Add 10 to the target number</source>
        <translation>Somar 10 ao número-alvo</translation>
    </message>
    <message>
        <source>Set the target number to %1</source>
        <translation>Definir o número-alvo como %1</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dados de seis lados</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dados de oito lados</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Rolar</translation>
    </message>
    <message>
        <source>Highest Roll</source>
        <translation>Maior rolagem</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Sucessos</translation>
    </message>
    <message>
        <source>Highest roll</source>
        <translation>Maior rolagem</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>include a summary of results</source>
        <translation>incluir um resumo dos resultados</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>Roll Log</source>
        <translation>Registro de rolagens</translation>
    </message>
    <message>
        <source>About and Options</source>
        <translation>Sobre e opções</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Faces of the %1 highest totals:</source>
        <translation>Faces dos %1 maiores totais:</translation>
    </message>
    <message>
        <source>Faces of the totals:</source>
        <translation>Faces dos totais:</translation>
    </message>
</context>
<context>
    <name>main_window::PoolsMenu</name>
    <message>
        <source>&amp;Pools</source>
        <translation>&amp;Paradas</translation>
    </message>
    <message>
        <source>&amp;Save Pool...</source>
        <translation>&amp;Salvar parada...</translation>
    </message>
    <message>
        <source>&amp;Manage Pools...</source>
        <translation>&amp;Gerenciar paradas...</translation>
    </message>
    <message>
        <source>Save Pool</source>
        <translation>Salvar parada</translation>
    </message>
    <message>
        <source>Name of the pool:</source>
        <translation>Nome da parada:</translation>
    </message>
</context>
<context>
    <name>main_window::TableMenu</name>
    <message>
        <source>The server address is not one this program can use: %1</source>
        <translation>Este programa não pode usar esse endereço de servidor: %1</translation>
    </message>
    <message>
        <source>The table could not be created: %1</source>
        <translation>Não foi possível criar a mesa: %1</translation>
    </message>
    <message>
        <source>The table cannot be reached: %1 Leave the table to roll here.</source>
        <translation>Não é possível alcançar a mesa: %1 Saia da mesa para rolar aqui.</translation>
    </message>
    <message>
        <source>The table takes whole target numbers only.</source>
        <translation>A mesa aceita apenas números-alvo inteiros.</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>&amp;Mesa</translation>
    </message>
    <message>
        <source>&amp;Create Table...</source>
        <translation>&amp;Criar mesa...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>&amp;Entrar em uma mesa...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>&amp;Sair da mesa</translation>
    </message>
    <message>
        <source>Table &amp;Window</source>
        <translation>&amp;Janela da mesa</translation>
    </message>
    <message>
        <source>The shared table is not in this build.</source>
        <translation>A mesa compartilhada não está nesta versão.</translation>
    </message>
</context>
<context>
    <name>odds_window</name>
    <message>
        <source>Exactly</source>
        <translation>Exatamente</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Pelo menos</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Maior total</translation>
    </message>
    <message>
        <source>Chances of the highest total</source>
        <translation>Probabilidades do maior total</translation>
    </message>
    <message>
        <source>Expected highest total: %1</source>
        <translation>Maior total esperado: %1</translation>
    </message>
    <message>
        <source>Chance of a highest total of 0: %1</source>
        <translation>Chance de um maior total igual a 0: %1</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Sucessos</translation>
    </message>
    <message>
        <source>Chances of the successes</source>
        <translation>Probabilidades dos sucessos</translation>
    </message>
    <message>
        <source>At least one success: %1</source>
        <translation>Pelo menos um sucesso: %1</translation>
    </message>
    <message>
        <source>Expected successes: %1</source>
        <translation>Sucessos esperados: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Chance of no success: %1</source>
        <translation>Chance de nenhum sucesso: %1</translation>
    </message>
    <message>
        <source>Chance of %1: %2</source>
        <translation>Chance de “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot be counted: %1. %2</source>
        <translation>Não pode ser contado: %1. %2</translation>
    </message>
    <message>
        <source>a highest total of at least %1</source>
        <translation>um maior total de pelo menos %1</translation>
    </message>
    <message>
        <source>at least 1 success</source>
        <translation>pelo menos 1 sucesso</translation>
    </message>
    <message numerus="yes">
        <source>at least %n successes</source>
        <translation>
            <numerusform>pelo menos %n sucesso</numerusform>
            <numerusform>pelo menos %n sucessos</numerusform>
        </translation>
    </message>
    <message>
        <source> against %1</source>
        <translation> contra %1</translation>
    </message>
    <message>
        <source>1 die gives</source>
        <translation>1 dado dá</translation>
    </message>
    <message numerus="yes">
        <source>%n dice give</source>
        <translation>
            <numerusform>%n dado dá</numerusform>
            <numerusform>%n dados dão</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 for %3%4.</source>
        <translation>%1 %2 de chance de obter %3%4.</translation>
    </message>
    <message>
        <source>No pool up to %1 dice reaches %2 for %3%4.</source>
        <translation>Nenhuma parada de até %1 dados chega a %2 de chance de obter %3%4.</translation>
    </message>
</context>
<context>
    <name>odds_window::OddsChart</name>
    <message>
        <source>At least (%)</source>
        <translation>Pelo menos (%)</translation>
    </message>
    <message>
        <source>Exactly (%)</source>
        <translation>Exatamente (%)</translation>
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
        <translation>Resumo das probabilidades</translation>
    </message>
    <message>
        <source>Chart of the odds</source>
        <translation>Gráfico das probabilidades</translation>
    </message>
    <message>
        <source>Table of the odds</source>
        <translation>Tabela das probabilidades</translation>
    </message>
    <message>
        <source>Why there are no odds</source>
        <translation>Por que não há probabilidades</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar tabela</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Copiar a tabela</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Sal&amp;var gráfico...</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Salvar o gráfico como imagem</translation>
    </message>
    <message>
        <source>Chances or plan</source>
        <translation>Probabilidades ou plano</translation>
    </message>
    <message>
        <source>C&amp;hances</source>
        <translation>&amp;Probabilidades</translation>
    </message>
    <message>
        <source>P&amp;lan</source>
        <translation>P&amp;lano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the odds window</source>
        <translation>Fechar a janela de probabilidades</translation>
    </message>
    <message>
        <source>Unp&amp;in</source>
        <translation>&amp;Soltar</translation>
    </message>
    <message>
        <source>P&amp;in</source>
        <translation>&amp;Fixar</translation>
    </message>
    <message>
        <source>Unpin the pinned pool, %1</source>
        <translation>Soltar a parada fixada, %1</translation>
    </message>
    <message>
        <source>Pin this pool for comparing</source>
        <translation>Fixar esta parada para comparar</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1. Choose another folder or name and save again.</source>
        <translation>Não foi possível salvar o gráfico em %1. Escolha outra pasta ou outro nome e salve de novo.</translation>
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
        <translation>%1, maior total de %2 ou mais</translation>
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
        <translation>sendo calculado</translation>
    </message>
</context>
<context>
    <name>odds_window::PlanTab</name>
    <message>
        <source>With a chance of at least this many percent</source>
        <translation>Com uma chance de pelo menos esta porcentagem</translation>
    </message>
    <message>
        <source>The fewest dice for the goal</source>
        <translation>O menor número de dados para a meta</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Put this many dice into the main window</source>
        <translation>Colocar esta quantidade de dados na janela principal</translation>
    </message>
    <message>
        <source>Chance of the goal for each dice count and target number</source>
        <translation>Chance da meta para cada quantidade de dados e número-alvo</translation>
    </message>
    <message>
        <source>Working out the fewest dice...</source>
        <translation>Calculando o menor número de dados...</translation>
    </message>
    <message>
        <source>A highest total of &amp;at least</source>
        <translation>Um maior total de p&amp;elo menos</translation>
    </message>
    <message>
        <source>&amp;At least</source>
        <translation>P&amp;elo menos</translation>
    </message>
    <message>
        <source>with a &amp;chance of at least</source>
        <translation>com uma &amp;chance de pelo menos</translation>
    </message>
    <message>
        <source>successes with a &amp;chance of at least</source>
        <translation>sucessos com uma &amp;chance de pelo menos</translation>
    </message>
    <message>
        <source>A highest total of at least</source>
        <translation>Um maior total de pelo menos</translation>
    </message>
    <message>
        <source>At least this many successes</source>
        <translation>Pelo menos esta quantidade de sucessos</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and highest total (across):</source>
        <translation>Chance por &amp;dados (linhas) e maior total (colunas):</translation>
    </message>
    <message>
        <source>Chance by &amp;dice (down) and target number (across):</source>
        <translation>Chance por &amp;dados (linhas) e número-alvo (colunas):</translation>
    </message>
</context>
<context>
    <name>pools_dialog</name>
    <message>
        <source>Pool %1: &quot;name&quot; must be a text.</source>
        <translation>Parada %1: &quot;name&quot; deve ser um texto.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;mode&quot; must be &quot;D6&quot; or &quot;D8&quot;.</source>
        <translation>Parada %1: &quot;mode&quot; deve ser &quot;D6&quot; ou &quot;D8&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;openTest&quot; must be true or false.</source>
        <translation>Parada %1: &quot;openTest&quot; deve ser true ou false.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number.</source>
        <translation>Parada %1: &quot;%2&quot; deve ser um número inteiro.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, more than any pools file.</source>
        <translation>O arquivo tem mais de 1 MB, mais que qualquer arquivo de paradas.</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: %3).</source>
        <comment>%3: the JSON reader&apos;s own words</comment>
        <translation>O arquivo não é JSON (linha %1, coluna %2: %3).</translation>
    </message>
    <message>
        <source>The file is not JSON (line %1, column %2: the values nest too deep).</source>
        <translation>O arquivo não é JSON (linha %1, coluna %2: os valores estão aninhados fundo demais).</translation>
    </message>
    <message>
        <source>The file is not a pools file (its &quot;format&quot; is not &quot;korvessan-pools&quot;).</source>
        <translation>O arquivo não é um arquivo de paradas (seu &quot;format&quot; não é &quot;korvessan-pools&quot;).</translation>
    </message>
    <message>
        <source>The pools file is of a version this program does not know (only version %1).</source>
        <translation>O arquivo de paradas é de uma versão que este programa não conhece (apenas a versão %1).</translation>
    </message>
    <message>
        <source>The pools file has no &quot;pools&quot; list.</source>
        <translation>O arquivo de paradas não tem uma lista &quot;pools&quot;.</translation>
    </message>
    <message>
        <source>Pool %1 is not an object.</source>
        <translation>A parada %1 não é um objeto.</translation>
    </message>
    <message>
        <source>Pool %1 has no &quot;%2&quot;.</source>
        <translation>A parada %1 não tem &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;%2&quot; must be a whole number from -32768 to 32767.</source>
        <translation>Parada %1: &quot;%2&quot; deve ser um número inteiro de -32768 a 32767.</translation>
    </message>
    <message numerus="yes">
        <source>The pools file holds %n pools; at most 1000 can be imported at once.</source>
        <comment>%n: more than 1000</comment>
        <translation>
            <numerusform>O arquivo de paradas contém %n parada; no máximo 1000 podem ser importadas de uma vez.</numerusform>
            <numerusform>O arquivo de paradas contém %n paradas; no máximo 1000 podem ser importadas de uma vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pools_dialog::PoolEditor</name>
    <message>
        <source>Name of the pool</source>
        <translation>Nome da parada</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Número de dados</translation>
    </message>
    <message>
        <source>Target number</source>
        <translation>Número-alvo</translation>
    </message>
    <message>
        <source>D&amp;6</source>
        <translation>D&amp;6</translation>
    </message>
    <message>
        <source>Six-sided dice</source>
        <translation>Dados de seis lados</translation>
    </message>
    <message>
        <source>D&amp;8</source>
        <translation>D&amp;8</translation>
    </message>
    <message>
        <source>Eight-sided dice</source>
        <translation>Dados de oito lados</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Teste a&amp;berto</translation>
    </message>
    <message>
        <source>Roll for the highest total instead of successes</source>
        <translation>Rolar pelo maior total em vez de sucessos</translation>
    </message>
    <message>
        <source>Keep this pool</source>
        <translation>Manter esta parada</translation>
    </message>
    <message>
        <source>Leave the pool as it was</source>
        <translation>Deixar a parada como estava</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Dice:</source>
        <translation>&amp;Dados:</translation>
    </message>
    <message>
        <source>&amp;Target number:</source>
        <translation>Número-&amp;alvo:</translation>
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
        <translation>Paradas - %1</translation>
    </message>
    <message>
        <source>Saved pools, in order</source>
        <translation>Paradas salvas, em ordem</translation>
    </message>
    <message>
        <source>Why the pools cannot be changed</source>
        <translation>Por que as paradas não podem ser alteradas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>Add a pool</source>
        <translation>Adicionar uma parada</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Edit the selected pool</source>
        <translation>Editar a parada escolhida</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>E&amp;xcluir...</translation>
    </message>
    <message>
        <source>Delete the selected pool</source>
        <translation>Excluir a parada escolhida</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move the selected pool up</source>
        <translation>Mover a parada escolhida para cima</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Move the selected pool down</source>
        <translation>Mover a parada escolhida para baixo</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Add the pools of a file</source>
        <translation>Adicionar as paradas de um arquivo</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>Ex&amp;portar...</translation>
    </message>
    <message>
        <source>Write the pools to a file</source>
        <translation>Gravar as paradas em um arquivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the pools</source>
        <translation>Fechar as paradas</translation>
    </message>
    <message>
        <source>Add a Pool</source>
        <translation>Adicionar parada</translation>
    </message>
    <message>
        <source>Edit a Pool</source>
        <translation>Editar parada</translation>
    </message>
    <message>
        <source>Delete the pool &quot;%1&quot;?</source>
        <translation>Excluir a parada “%1”?</translation>
    </message>
    <message>
        <source>Import Pools</source>
        <translation>Importar paradas</translation>
    </message>
    <message>
        <source>Pools files (*.json)</source>
        <translation>Arquivos de paradas (*.json)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Export Pools</source>
        <translation>Exportar paradas</translation>
    </message>
    <message>
        <source>The pools could not be written to %1: %2. Choose another folder or name and export again.</source>
        <translation>Não foi possível gravar as paradas em %1: %2. Escolha outra pasta ou outro nome e exporte de novo.</translation>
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
        <translation>Pedida ao jogador %1</translation>
    </message>
    <message>
        <source>Epoch %1 begins</source>
        <translation>Começa a época %1</translation>
    </message>
    <message>
        <source>Epoch %1 revealed</source>
        <translation>Época %1 revelada</translation>
    </message>
    <message>
        <source>Player %1 removed</source>
        <translation>Jogador %1 removido</translation>
    </message>
    <message>
        <source>The table was closed</source>
        <translation>A mesa foi fechada</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>verificada</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>não confere</translation>
    </message>
    <message>
        <source>not my request</source>
        <translation>não é meu pedido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
</context>
<context>
    <name>table_window::JoinDialog</name>
    <message>
        <source>Create Table</source>
        <translation>Criar mesa</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Entrar em uma mesa</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Endereço do &amp;servidor:</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>&amp;Table name:</source>
        <translation>Nome da &amp;mesa:</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nome da mesa</translation>
    </message>
    <message>
        <source>&amp;Room code or link:</source>
        <translation>&amp;Código da sala ou link:</translation>
    </message>
    <message>
        <source>Room code or link</source>
        <translation>Código da sala ou link</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Seu &amp;nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>A mesa recusou: %1</translation>
    </message>
    <message>
        <source>Table - %1</source>
        <translation>Mesa - %1</translation>
    </message>
    <message>
        <source>&amp;People:</source>
        <translation>&amp;Pessoas:</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Pessoas na mesa</translation>
    </message>
    <message>
        <source>&amp;Next roll seen by:</source>
        <translation>Próxima rolagem &amp;vista por:</translation>
    </message>
    <message>
        <source>Visibility of the next roll</source>
        <translation>Visibilidade da próxima rolagem</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Game master only</source>
        <translation>Só o mestre</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Às cegas</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Só eu</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Revelar</translation>
    </message>
    <message>
        <source>&amp;Ask a player</source>
        <translation>Pedir a um &amp;jogador</translation>
    </message>
    <message>
        <source>Re&amp;move a player</source>
        <translation>Re&amp;mover um jogador</translation>
    </message>
    <message>
        <source>&amp;Lock the table</source>
        <translation>&amp;Bloquear a mesa</translation>
    </message>
    <message>
        <source>&amp;Close the table</source>
        <translation>&amp;Fechar a mesa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Impressão digital</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Not at a table.</source>
        <translation>Fora de qualquer mesa.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando a %1...</translation>
    </message>
    <message>
        <source>At the table as %1; the table is locked.</source>
        <translation>Na mesa como %1; a mesa está bloqueada.</translation>
    </message>
    <message>
        <source>At the table as %1.</source>
        <translation>Na mesa como %1.</translation>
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
        <translation>Você saiu da mesa.</translation>
    </message>
    <message>
        <source>No longer at the table: %1</source>
        <translation>Não está mais na mesa: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Impressão digital: %1</translation>
    </message>
    <message>
        <source>%1 (game master)</source>
        <translation>%1 (mestre)</translation>
    </message>
    <message>
        <source>%1, away</source>
        <translation>%1, ausente</translation>
    </message>
    <message>
        <source>Label of the roll asked for:</source>
        <translation>Rótulo da rolagem pedida:</translation>
    </message>
    <message>
        <source>Remove %1 from the table?</source>
        <translation>Remover %1 da mesa?</translation>
    </message>
    <message>
        <source>Close the table for everyone? Nothing can be rolled at it after.</source>
        <translation>Fechar a mesa para todos? Depois não será possível rolar nela.</translation>
    </message>
    <message>
        <source>Lin&amp;k for players:</source>
        <translation>&amp;Link para jogadores:</translation>
    </message>
    <message>
        <source>Link for players</source>
        <translation>Link para jogadores</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the link for players</source>
        <translation>Copiar o link para jogadores</translation>
    </message>
    <message>
        <source>&amp;Game master&apos;s link:</source>
        <translation>Link do mes&amp;tre:</translation>
    </message>
    <message>
        <source>Game master&apos;s link</source>
        <translation>Link do mestre</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the game master&apos;s link</comment>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy the game master&apos;s link</source>
        <translation>Copiar o link do mestre</translation>
    </message>
    <message>
        <source>The seat is not kept for the next start: %1</source>
        <translation>O lugar não fica guardado para a próxima vez: %1</translation>
    </message>
    <message>
        <source>The room&apos;s luck:</source>
        <translation>A sorte na mesa:</translation>
    </message>
    <message>
        <source>The room&apos;s luck</source>
        <translation>A sorte na mesa</translation>
    </message>
    <message>
        <source>No counted rolls yet.</source>
        <translation>Nenhuma rolagem contada ainda.</translation>
    </message>
    <message>
        <source>%1: %2, luck %3 on average (%4)</source>
        <translation>%1: %2, sorte média de %3 (%4)</translation>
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
        <translation>Regra do zero!</translation>
    </message>
    <message>
        <source>Rule of One!</source>
        <translation>Regra do um!</translation>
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
        <translation>%1, aberto</translation>
    </message>
    <message>
        <source>The number of dice cannot be negative. Enter 0 or more dice and roll again.</source>
        <translation>O número de dados não pode ser negativo. Informe 0 ou mais dados e role de novo.</translation>
    </message>
    <message>
        <source>A die exploded past 32767, the largest total that can be counted. Roll again.</source>
        <translation>Um dado explodiu além de 32767, o maior total que pode ser contado. Role de novo.</translation>
    </message>
    <message>
        <source>The roll earned more than 32767 successes, the most that can be counted. Roll fewer dice, raise the target number, or raise the points per bonus success in About and Options.</source>
        <translation>A rolagem obteve mais de 32767 sucessos, o máximo que pode ser contado. Role menos dados, aumente o número-alvo ou aumente os pontos por sucesso bônus em “Sobre e opções”.</translation>
    </message>
    <message>
        <source>A bonus success count came out beyond -32768 to 32767, the range that can be counted. Change the target number or the points per bonus success in About and Options.</source>
        <translation>Uma contagem de sucessos bônus ficou fora de -32768 a 32767, o intervalo que pode ser contado. Mude o número-alvo ou os pontos por sucesso bônus em “Sobre e opções”.</translation>
    </message>
    <message>
        <source>Bonus successes are allowed, but the points per bonus success are 0. Set them to another number in About and Options, or turn bonus successes off.</source>
        <translation>Sucessos bônus estão permitidos, mas os pontos por sucesso bônus são 0. Defina outro número em “Sobre e opções” ou desative os sucessos bônus.</translation>
    </message>
    <message>
        <source>(exploded)</source>
        <translation>(explodiu)</translation>
    </message>
    <message>
        <source>The roll log is paused: there is no per-user data folder to keep it in.</source>
        <translation>O registro de rolagens está pausado: não há uma pasta de dados do usuário onde guardá-lo.</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (another program held it locked for too long).</source>
        <translation>O registro de rolagens está pausado: não é possível abrir %1 (outro programa o manteve bloqueado por tempo demais).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (another program held it locked for too long).</source>
        <translation>O registro de rolagens está pausado: não é possível usar %1 (outro programa o manteve bloqueado por tempo demais).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>O registro de rolagens está pausado: não é possível abrir %1 (foi gravado por uma versão mais nova do Korvessan Dice Roller (versão do arquivo %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it was written by a newer version of Korvessan Dice Roller (file version %2)).</source>
        <translation>O registro de rolagens está pausado: não é possível usar %1 (foi gravado por uma versão mais nova do Korvessan Dice Roller (versão do arquivo %2)).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (it is damaged and could not be set aside: %2).</source>
        <translation>O registro de rolagens está pausado: não é possível abrir %1 (está danificado e não pôde ser posto de lado: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (it is damaged and could not be set aside: %2).</source>
        <translation>O registro de rolagens está pausado: não é possível usar %1 (está danificado e não pôde ser posto de lado: %2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be opened (%2).</source>
        <translation>O registro de rolagens está pausado: não é possível abrir %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log is paused: %1 cannot be used (%2).</source>
        <translation>O registro de rolagens está pausado: não é possível usar %1 (%2).</translation>
    </message>
    <message>
        <source>The roll log %1 was damaged: it was set aside as %2 and a new log was started.</source>
        <translation>O registro de rolagens %1 estava danificado: foi posto de lado como %2 e um novo registro foi iniciado.</translation>
    </message>
    <message>
        <source>A label cannot hold a line break.</source>
        <translation>Um rótulo não pode conter uma quebra de linha.</translation>
    </message>
    <message>
        <source>A label can be at most %1 characters long; this one has %2.</source>
        <translation>Um rótulo pode ter no máximo %1 caracteres; este tem %2.</translation>
    </message>
    <message>
        <source>A pool needs a name.</source>
        <translation>Uma parada precisa de um nome.</translation>
    </message>
    <message>
        <source>A pool&apos;s name must be UTF-8 text; this one has bytes that are not.</source>
        <translation>O nome de uma parada deve ser texto UTF-8; este tem bytes que não são.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a line break.</source>
        <translation>O nome de uma parada não pode conter uma quebra de linha.</translation>
    </message>
    <message>
        <source>A pool&apos;s name cannot hold a control character (%1).</source>
        <translation>O nome de uma parada não pode conter um caractere de controle (%1).</translation>
    </message>
    <message>
        <source>A pool&apos;s name can be at most %1 characters long; this one has %2.</source>
        <translation>O nome de uma parada pode ter no máximo %1 caracteres; este tem %2.</translation>
    </message>
    <message>
        <source>Pool %1: &quot;name&quot;: %2</source>
        <comment>a pool of an imported file; its field; what is wrong with it</comment>
        <translation>Parada %1: &quot;name&quot;: %2</translation>
    </message>
    <message>
        <source>A pool named &quot;%1&quot; already exists; choose another name.</source>
        <translation>Já existe uma parada chamada “%1”; escolha outro nome.</translation>
    </message>
    <message>
        <source>That pool is no longer there.</source>
        <translation>Essa parada não existe mais.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <comment>why a file could not be written</comment>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <comment>why a file could not be written</comment>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <comment>why a file could not be written</comment>
        <translation>é um link simbólico para %1, que não existe</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <comment>why a damaged roll log could not be set aside</comment>
        <translation>todos os nomes com que poderia ser posto de lado já estão em uso</translation>
    </message>
    <message>
        <source>1 roll</source>
        <translation>1 rolagem</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls</source>
        <translation>
            <numerusform>%n rolagem</numerusform>
            <numerusform>%n rolagens</numerusform>
        </translation>
    </message>
    <message>
        <source>as low or lower in %1 of sessions</source>
        <translation>igual ou menor em %1 das sessões</translation>
    </message>
    <message>
        <source>too few rolls to tell</source>
        <translation>poucas rolagens para dizer</translation>
    </message>
</context>
</TS>
