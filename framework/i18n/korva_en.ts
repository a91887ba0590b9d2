<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>TF_Consult_Form5</name>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>&amp;Detalhes</source>
            <translation>&amp;Details</translation>
        </message>
        <message>
            <source>Exibir detalhes do item selecionado</source>
            <translation>Show details of the selected item</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir os dados da consulta</source>
            <translation>Print the query data</translation>
        </message>
        <message>
            <source>&amp;Gráfico</source>
            <translation>&amp;Chart</translation>
        </message>
    </context>
    <context>
        <name>TF_DetailGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <translation>Save and insert a record</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Save and close the screen</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Do you want to delete the record?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Data changed. Do you want to save the record?</translation>
        </message>
    </context>
    <context>
        <name>TF_EntryGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Creates a new record</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Prints the checking report</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Listing </translation>
        </message>
    </context>
    <context>
        <name>TF_Erro</name>
        <message>
            <source>O banco de dados está em uso por outro usuário. Aguarde alguns instantes e tente novamente.</source>
            <translation>The database is in use by another user. Wait a few moments and try again.</translation>
        </message>
    </context>
    <context>
        <name>TF_FiltroGlobal2</name>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Selection Criteria</translation>
        </message>
        <message>
            <source>Inserir critério</source>
            <translation>Insert criterion</translation>
        </message>
        <message>
            <source>Excluir critério</source>
            <translation>Delete criterion</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Field</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operator</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Data Inválida!
<byte value="xd" />Formato válido : DD/MM/AAAA</source>
            <translation>Invalid Date!
</translation>
        </message>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>Error in the Selection Criteria!</translation>
        </message>
    </context>
    <context>
        <name>TF_Global_Form5</name>
        <message>
            <source>&lt;Inserir um Título&gt;</source>
            <translation>&lt;Insert a Title&gt;</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaBase</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Table</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Upper case</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>&amp;Lower case</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Identical</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Containing</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Starting</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Ending</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal</name>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Search Mode:</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Ending with</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Erro no filtro!</source>
            <translation>Error in the filter!</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal2</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5Report</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactive</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Unselect All</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invert Selection</translation>
        </message>
        <message>
            <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
            <translation>Enter one of the statuses, "Active" or "Inactive"!</translation>
        </message>
    </context>
    <context>
        <name>TF_Preview</name>
        <message>
            <source>Visualização</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Print the report</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>First page</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Next page</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Last page</translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Pagination</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Page Width</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Whole Page</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Normal Size</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>&amp;Export</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Arquivo PDF (*.pdf)</source>
            <translation>PDF file (*.pdf)</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. </source>
            <translation>The given file already exists. </translation>
        </message>
        <message>
            <source>Deseja sobrescrever o arquivo existente?</source>
            <translation>Do you want to overwrite the existing file?</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Report exported successfully</translation>
        </message>
    </context>
    <context>
        <name>TF_Print_Form5</name>
        <message>
            <source>Relatorio</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>Pre&amp;view</translation>
        </message>
        <message>
            <source>Exibir o relatório em vídeo</source>
            <translation>Show the report on screen</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Print the report</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>&amp;Export</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>&amp;Envia</source>
            <translation>&amp;Send</translation>
        </message>
        <message>
            <source>Enviar E-mail</source>
            <translation>Send E-mail</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Gerar Arquivo</source>
            <translation>&amp;Generate File</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. </source>
            <translation>The given file already exists. </translation>
        </message>
        <message>
            <source>Deseja sobrescrever o arquivo existente?</source>
            <translation>Do you want to overwrite the existing file?</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Report exported successfully</translation>
        </message>
        <message>
            <source>Relatório</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
            <translation>Error Generating File! Please check that Office or OpenOffice is installed.</translation>
        </message>
        <message>
            <source>.:: Processo Concluído ::.</source>
            <translation>.:: Process Completed ::.</translation>
        </message>
        <message>
            <source>Exportação concluída! </source>
            <translation>Export completed! </translation>
        </message>
        <message>
            <source>Deseja visualizar a planilha?</source>
            <translation>Do you want to view the spreadsheet?</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.</source>
            <translation>Could not start Microsoft Excel or OpenOffice.</translation>
        </message>
        <message>
            <source>Verifique se algum destes softwares estão instalado!</source>
            <translation>Check that one of these programs is installed!</translation>
        </message>
    </context>
    <context>
        <name>TF_RelatorioExportar</name>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>&amp;Salvar</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Salvar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Caminho</source>
            <translation>Path</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Planilha Excel (*.xlsx);;Todos os arquivos (*)</source>
            <translation>Excel Spreadsheet (*.xlsx);;All files (*)</translation>
        </message>
        <message>
            <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
            <translation>No path was given to save the file. Please check!</translation>
        </message>
    </context>
    <context>
        <name>TF_Relatorio_Default5</name>
        <message>
            <source>Título do Relatório</source>
            <translation>Report Title</translation>
        </message>
        <message>
            <source> KORVA - Sistemas Corporativos</source>
            <translation> KORVA - Corporate Systems</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Issued:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Page:</translation>
        </message>
    </context>
    <context>
        <name>TF_Single_Form5</name>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Close the screen</translation>
        </message>
    </context>
    <context>
        <name>TFilter5</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>dialogs</name>
        <message>
            <source>Arquivo Texto</source>
            <translation>Text file</translation>
        </message>
        <message>
            <source>Todos</source>
            <translation>All files</translation>
        </message>
        <message>
            <source>Salvar como</source>
            <translation>Save As</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Erro</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
    </context>
    <context>
        <name>kreport::ReportPreviewWidget</name>
        <message>
            <source>Primeira página</source>
            <translation>First page</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Next page</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Last page</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da página</source>
            <translation>Page width</translation>
        </message>
        <message>
            <source>Página inteira</source>
            <translation>Whole page</translation>
        </message>
        <message>
            <source>Diminuir</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Aumentar</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>de %1</source>
            <translation>of %1</translation>
        </message>
    </context>
    <context>
        <name>widgets::AmountText</name>
        <message>
            <source>&quot;%1&quot; não é um valor válido para o campo &quot;%2&quot;. Digite o número no formato %3.</source>
            <translation>&quot;%1&quot; is not a valid value for the field &quot;%2&quot;. Type the number in the format %3.</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; não aceita valor negativo (&quot;%2&quot;).</source>
            <translation>The field &quot;%1&quot; does not accept a negative value (&quot;%2&quot;).</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; aceita apenas números inteiros (&quot;%2&quot;).</source>
            <translation>The field &quot;%1&quot; accepts whole numbers only (&quot;%2&quot;).</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; aceita no máximo %2 casas decimais (&quot;%3&quot;).</source>
            <translation>The field &quot;%1&quot; accepts at most %2 decimal places (&quot;%3&quot;).</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>CodigoAjuste</name>
        <message>
            <source>ICMS próprio</source>
            <translation>own ICMS</translation>
        </message>
        <message>
            <source>ICMS ST</source>
            <translation>ICMS ST</translation>
        </message>
        <message>
            <source>DIFAL</source>
            <translation>DIFAL</translation>
        </message>
        <message>
            <source>FCP</source>
            <translation>FCP</translation>
        </message>
        <message>
            <source>outros débitos</source>
            <translation>other debits</translation>
        </message>
        <message>
            <source>estorno de créditos</source>
            <translation>reversal of credits</translation>
        </message>
        <message>
            <source>outros créditos</source>
            <translation>other credits</translation>
        </message>
        <message>
            <source>estorno de débitos</source>
            <translation>reversal of debits</translation>
        </message>
        <message>
            <source>deduções</source>
            <translation>deductions</translation>
        </message>
        <message>
            <source>débitos especiais</source>
            <translation>special debits</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o código tem 8 caracteres, a UF e 6 dígitos (imposto, tipo do ajuste e 4 dígitos), conforme a tabela 5.1.1.</source>
            <translation>Código Ajuste &quot;%1&quot;: the code has 8 characters, the state and 6 digits (tax, kind of adjustment and 4 digits), as table 5.1.1 gives them.</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o código deve ser da UF %2.</source>
            <translation>Código Ajuste &quot;%1&quot;: the code must be of the state %2.</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o terceiro caractere deve ser %2 (%3).</source>
            <translation>Código Ajuste &quot;%1&quot;: the third character must be %2 (%3).</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o quarto caractere deve ser %2 (%3) nesta categoria.</source>
            <translation>Código Ajuste &quot;%1&quot;: the fourth character must be %2 (%3) in this category.</translation>
        </message>
    </context>
</TS>
