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
</context>
</TS>
