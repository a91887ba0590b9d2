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
<byte value="xd" />Valid format : DD/MM/YYYY</translation>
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
    <context>
        <name>Janelas</name>
        <message>
            <source>Apuração ICMS e IPI</source>
            <translation>ICMS and IPI Assessment</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Versão EFD</source>
            <translation>EFD Version</translation>
        </message>
        <message>
            <source>Data Inicial</source>
            <translation>Start Date</translation>
        </message>
        <message>
            <source>Data Final</source>
            <translation>End Date</translation>
        </message>
        <message>
            <source>Data Fechamento</source>
            <translation>Closing Date</translation>
        </message>
        <message>
            <source>Usuário Fechamento</source>
            <translation>Closed By</translation>
        </message>
        <message>
            <source>Apuração ICMS e IPI - Detalhe</source>
            <translation>ICMS and IPI Assessment - Detail</translation>
        </message>
        <message>
            <source>Fechar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Reabrir</source>
            <translation>Reopen</translation>
        </message>
        <message>
            <source>K100 Período de Apuração do ICMS/IPI</source>
            <translation>K100 ICMS/IPI Assessment Period</translation>
        </message>
        <message>
            <source>K200 Estoque Escriturado</source>
            <translation>K200 Recorded Stock</translation>
        </message>
        <message>
            <source>K210 Desmontagem de mercadorias - Item de Origem</source>
            <translation>K210 Disassembly of Goods - Source Item</translation>
        </message>
        <message>
            <source>K215 Desmontagem de mercadorias - Item de Destino</source>
            <translation>K215 Disassembly of Goods - Target Item</translation>
        </message>
        <message>
            <source>K220 Outras Movimentações Internas entre Mercadorias</source>
            <translation>K220 Other Internal Movements between Goods</translation>
        </message>
        <message>
            <source>K230 Itens Produzidos</source>
            <translation>K230 Items Produced</translation>
        </message>
        <message>
            <source>K235 Insumos Consumidos</source>
            <translation>K235 Inputs Consumed</translation>
        </message>
        <message>
            <source>K250 Industrialização Efetuada por Terceiros - Itens Produzidos</source>
            <translation>K250 Processing by Third Parties - Items Produced</translation>
        </message>
        <message>
            <source>K255 Industrialização em Terceiros - Insumos Consumidos</source>
            <translation>K255 Processing by Third Parties - Inputs Consumed</translation>
        </message>
        <message>
            <source>K260 Reprocessamento/Reparo de Produto/Insumo</source>
            <translation>K260 Reprocessing/Repair of Product/Input</translation>
        </message>
        <message>
            <source>K265 Reprocessamento/Reparo - Mercadorias Consumidas e/ou Retornadas</source>
            <translation>K265 Reprocessing/Repair - Goods Consumed and/or Returned</translation>
        </message>
        <message>
            <source>K270 Correção de Apontamento dos Registros K210, K220, K230, K250, K260, K291, K292, K301 e K302</source>
            <translation>K270 Correction of Entries of Registers K210, K220, K230, K250, K260, K291, K292, K301 and K302</translation>
        </message>
        <message>
            <source>K275 Correção de Apontamento e Retorno de Insumos dos Registros K215, K220, K235, K255 e K265</source>
            <translation>K275 Correction of Entries and Return of Inputs of Registers K215, K220, K235, K255 and K265</translation>
        </message>
        <message>
            <source>K280 Correção de Apontamento - Estoque Escriturado</source>
            <translation>K280 Correction of Entries - Recorded Stock</translation>
        </message>
        <message>
            <source>K290 Produção Conjunta - Ordem de Produção</source>
            <translation>K290 Joint Production - Production Order</translation>
        </message>
        <message>
            <source>K291 Produção Conjunta - Itens Produzidos</source>
            <translation>K291 Joint Production - Items Produced</translation>
        </message>
        <message>
            <source>K292 Produção Conjunta - Insumos Consumidos</source>
            <translation>K292 Joint Production - Inputs Consumed</translation>
        </message>
        <message>
            <source>K300 Produção Conjunta - Industrialização Efetuada por Terceiros</source>
            <translation>K300 Joint Production - Processing by Third Parties</translation>
        </message>
        <message>
            <source>K301 Produção Conjunta - Industrialização Efetuada por Terceiros - Itens Produzidos</source>
            <translation>K301 Joint Production - Processing by Third Parties - Items Produced</translation>
        </message>
        <message>
            <source>K302 Produção Conjunta - Industrialização Efetuada por Terceiros - Insumos  Consumidos</source>
            <translation>K302 Joint Production - Processing by Third Parties - Inputs Consumed</translation>
        </message>
        <message>
            <source>Detalhes Bloco K</source>
            <translation>Block K Details</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Register</translation>
        </message>
        <message>
            <source>Completo</source>
            <translation>Complete</translation>
        </message>
        <message>
            <source>Simplificados</source>
            <translation>Simplified</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Balances</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Valor Contábil</source>
            <translation>Accounting Value</translation>
        </message>
        <message>
            <source>Base Cálculo ICMS</source>
            <translation>ICMS Tax Base</translation>
        </message>
        <message>
            <source>Valor ICMS</source>
            <translation>ICMS Amount</translation>
        </message>
        <message>
            <source>Isentas</source>
            <translation>Exempt</translation>
        </message>
        <message>
            <source>Outras</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>Valor IPI</source>
            <translation>IPI Amount</translation>
        </message>
        <message>
            <source>Valor ICMS ST</source>
            <translation>ICMS ST Amount</translation>
        </message>
        <message>
            <source>Apuração</source>
            <translation>Assessment</translation>
        </message>
        <message>
            <source>Apuração Consolidada por CNPJ</source>
            <translation>Assessment Consolidated by CNPJ</translation>
        </message>
        <message>
            <source>Empresas:</source>
            <translation>Companies:</translation>
        </message>
        <message>
            <source>Parâmetros</source>
            <translation>Parameters</translation>
        </message>
        <message>
            <source>Débitos</source>
            <translation>Debits</translation>
        </message>
        <message>
            <source>Créditos</source>
            <translation>Credits</translation>
        </message>
        <message>
            <source>Apuração Parcial</source>
            <translation>Partial Assessment</translation>
        </message>
        <message>
            <source>Fechamento</source>
            <translation>Closing</translation>
        </message>
        <message>
            <source>Responsável</source>
            <translation>Responsible</translation>
        </message>
        <message>
            <source>Contador</source>
            <translation>Accountant</translation>
        </message>
        <message>
            <source>Escritório Contabilidade</source>
            <translation>Accounting Firm</translation>
        </message>
        <message>
            <source>Gera Registro 1400</source>
            <translation>Generate Register 1400</translation>
        </message>
        <message>
            <source>Perfil</source>
            <translation>Profile</translation>
        </message>
        <message>
            <source>Versão</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Gera Bloco 1010</source>
            <translation>Generate Block 1010</translation>
        </message>
        <message>
            <source>Bloco K</source>
            <translation>Block K</translation>
        </message>
        <message>
            <source>Gerar Bloco K</source>
            <translation>Generate Block K</translation>
        </message>
        <message>
            <source>Registros gerados por opção</source>
            <translation>Registers generated by option</translation>
        </message>
        <message>
            <source>Simplificado</source>
            <translation>Simplified</translation>
        </message>
        <message>
            <source>Apenas registro de Saldos</source>
            <translation>Balances register only</translation>
        </message>
        <message>
            <source>Gerar registros de Produção por</source>
            <translation>Generate Production registers by</translation>
        </message>
        <message>
            <source>a</source>
            <translation>to</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>Dia</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>Ordem de Produção</source>
            <translation>Production Order</translation>
        </message>
        <message>
            <source>Atividade Predominante</source>
            <translation>Predominant Activity</translation>
        </message>
        <message>
            <source>Industrial ou Equiparado Industrial</source>
            <translation>Industrial or Treated as Industrial</translation>
        </message>
        <message>
            <source>Prestador de Serviços</source>
            <translation>Service Provider</translation>
        </message>
        <message>
            <source>Atividade de Comércio</source>
            <translation>Trading Activity</translation>
        </message>
        <message>
            <source>Atividade Financeira</source>
            <translation>Financial Activity</translation>
        </message>
        <message>
            <source>Atividade Imobiliária</source>
            <translation>Real Estate Activity</translation>
        </message>
        <message>
            <source>Classificação Estabelecimento</source>
            <translation>Establishment Class</translation>
        </message>
        <message>
            <source>Registro 1100</source>
            <translation>Register 1100</translation>
        </message>
        <message>
            <source>Utilizar Data BL</source>
            <translation>Use BL Date</translation>
        </message>
        <message>
            <source>Utilizar Data Averbação</source>
            <translation>Use Endorsement Date</translation>
        </message>
        <message>
            <source>Considerar notas Canceladas e Denegadas no 1105 e 1110</source>
            <translation>Include Cancelled and Denied invoices in 1105 and 1110</translation>
        </message>
        <message>
            <source>Crédito Presumido / Crédito Outorgado</source>
            <translation>Presumed Credit / Granted Credit</translation>
        </message>
        <message>
            <source>Gera Registro C197</source>
            <translation>Generate Register C197</translation>
        </message>
        <message>
            <source>Saídas</source>
            <translation>Outputs</translation>
        </message>
        <message>
            <source>Gera ajuste automático em Outros Créditos - Registro E110</source>
            <translation>Generate automatic adjustment in Other Credits - Register E110</translation>
        </message>
        <message>
            <source>Gera Registro E111</source>
            <translation>Generate Register E111</translation>
        </message>
        <message>
            <source>Devoluções de Saída</source>
            <translation>Sales Returns</translation>
        </message>
        <message>
            <source>Gera ajuste automático em Estorno de Créditos - Registro E110</source>
            <translation>Generate automatic adjustment in Credit Reversals - Register E110</translation>
        </message>
        <message>
            <source>Gera ajuste automático em Outros Débitos - Registro E110</source>
            <translation>Generate automatic adjustment in Other Debits - Register E110</translation>
        </message>
        <message>
            <source>Histórico</source>
            <translation>Narrative</translation>
        </message>
        <message>
            <source>Crédito Presumido</source>
            <translation>Presumed Credit</translation>
        </message>
        <message>
            <source>Notas Saídas</source>
            <translation>Output Invoices</translation>
        </message>
        <message>
            <source>Demonstrativo de Saídas por Unidade de Federação</source>
            <translation>Outputs by State</translation>
        </message>
        <message>
            <source>Demonstrativo de Saídas por CFOP</source>
            <translation>Outputs by CFOP</translation>
        </message>
        <message>
            <source>Resumo</source>
            <translation>Summary</translation>
        </message>
        <message>
            <source>Notas Entradas</source>
            <translation>Input Invoices</translation>
        </message>
        <message>
            <source>Demonstrativo de Entradas por Unidade de Federação</source>
            <translation>Inputs by State</translation>
        </message>
        <message>
            <source>Demonstrativo de Entradas por CFOP</source>
            <translation>Inputs by CFOP</translation>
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
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Valor Saída</source>
            <translation>Output Amount</translation>
        </message>
        <message>
            <source>Total Débito</source>
            <translation>Total Debit</translation>
        </message>
        <message>
            <source>Valor Entrada</source>
            <translation>Input Amount</translation>
        </message>
        <message>
            <source>Total Crédito</source>
            <translation>Total Credit</translation>
        </message>
        <message>
            <source>Saldo Devedor</source>
            <translation>Debit Balance</translation>
        </message>
        <message>
            <source>Dedução</source>
            <translation>Deduction</translation>
        </message>
        <message>
            <source>Imposto Recolher</source>
            <translation>Tax Payable</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Detalhes</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Fundamentação Legal</source>
            <translation>Legal Basis</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Este registro foi gerado automaticamente pelo processo de apuração. Confirma a exclusão?</source>
            <translation>This record was generated automatically by the assessment. Delete it?</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Código SubItem</source>
            <translation>Sub-item Code</translation>
        </message>
        <message>
            <source>Código Ajuste</source>
            <translation>Adjustment Code</translation>
        </message>
        <message>
            <source>Código do ajuste da apuração e dedução, conforme a tabela 5.1.1 de Códigos de Ajustes da Apuração do ICMS</source>
            <translation>Code of the assessment adjustment and deduction, as in table 5.1.1 of ICMS Assessment Adjustment Codes</translation>
        </message>
        <message>
            <source>Ressarcimento</source>
            <translation>Refund</translation>
        </message>
        <message>
            <source>Nota Fiscal</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Código Autorização</source>
            <translation>Authorization Code</translation>
        </message>
        <message>
            <source>Inclui Ressarcimento</source>
            <translation>Add Refund</translation>
        </message>
        <message>
            <source>Exclui Ressarcimento</source>
            <translation>Delete Refund</translation>
        </message>
        <message>
            <source>Gravar Ressarcimento</source>
            <translation>Save Refund</translation>
        </message>
        <message>
            <source>Valor do Ressarcimento</source>
            <translation>Refund Amount</translation>
        </message>
        <message>
            <source>Incluir</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Alterar</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Documento Arrecadação</source>
            <translation>Collection Document</translation>
        </message>
        <message>
            <source>Número Processo</source>
            <translation>Case Number</translation>
        </message>
        <message>
            <source>Origem Processo</source>
            <translation>Case Origin</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Modelo</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>Emitente</source>
            <translation>Issuer</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>Informações Adicionais</source>
            <translation>Additional Information</translation>
        </message>
        <message>
            <source>Documentos</source>
            <translation>Documents</translation>
        </message>
        <message>
            <source>Advertência</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Histórico não cadastrado.</source>
            <translation>Narrative not registered.</translation>
        </message>
        <message>
            <source>Detalhes Documentos</source>
            <translation>Document Details</translation>
        </message>
        <message>
            <source>Entrada</source>
            <translation>Input</translation>
        </message>
        <message>
            <source>Saída</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Chave de Acesso</source>
            <translation>Access Key</translation>
        </message>
        <message>
            <source>Valor Ajuste</source>
            <translation>Adjustment Amount</translation>
        </message>
        <message>
            <source>Código Material</source>
            <translation>Material Code</translation>
        </message>
        <message>
            <source>Adicionar Material</source>
            <translation>Add Material</translation>
        </message>
        <message>
            <source>Remover Material</source>
            <translation>Remove Material</translation>
        </message>
        <message>
            <source>Destinatário</source>
            <translation>Recipient</translation>
        </message>
        <message>
            <source>Emitente/Destinatário não encontrado, Por Favor, Verifique!</source>
            <translation>Issuer/Recipient not found. Please check!</translation>
        </message>
        <message>
            <source>Modelo de Documento não encontrado. Por Favor, Verifique!</source>
            <translation>Document model not found. Please check!</translation>
        </message>
        <message>
            <source>Material não cadastrado ou já existe no Documento Histórico de ICMS</source>
            <translation>Material not registered or already in the ICMS narrative&apos;s document</translation>
        </message>
        <message>
            <source>Tem Certeza que deseja excluir esse Material?</source>
            <translation>Are you sure you want to delete this material?</translation>
        </message>
        <message>
            <source>Detalhes Informações Adicionais</source>
            <translation>Additional Information Details</translation>
        </message>
        <message>
            <source>Descrição resumida do processo que embasou o lançamento</source>
            <translation>Short description of the case the entry is based on</translation>
        </message>
        <message>
            <source>Descrição Complementar</source>
            <translation>Further Description</translation>
        </message>
        <message>
            <source>Apuração ICMS/IPI</source>
            <translation>ICMS/IPI Assessment</translation>
        </message>
        <message>
            <source>Livro</source>
            <translation>Book</translation>
        </message>
        <message>
            <source>Folha Inicial</source>
            <translation>First Page</translation>
        </message>
        <message>
            <source>Data Impressão</source>
            <translation>Print Date</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Data inválida.</source>
            <translation>Invalid date.</translation>
        </message>
        <message>
            <source>.:: Informação ::.</source>
            <translation>.:: Information ::.</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <source>Visualização - %1</source>
            <translation>Preview - %1</translation>
        </message>
        <message>
            <source>Por Saídas com Débito de Imposto</source>
            <translation>Outputs with Tax Debit</translation>
        </message>
        <message>
            <source>Outros Débitos</source>
            <translation>Other Debits</translation>
        </message>
        <message>
            <source>Estorno de Créditos</source>
            <translation>Credit Reversals</translation>
        </message>
        <message>
            <source>Total Débito do Imposto</source>
            <translation>Total Tax Debit</translation>
        </message>
        <message>
            <source>Por Entradas com  Crédito de Imposto</source>
            <translation>Inputs with Tax Credit</translation>
        </message>
        <message>
            <source>Outros Créditos</source>
            <translation>Other Credits</translation>
        </message>
        <message>
            <source>Estorno de Débitos</source>
            <translation>Debit Reversals</translation>
        </message>
        <message>
            <source>Devolução de Notas de Saída</source>
            <translation>Returned Output Invoices</translation>
        </message>
        <message>
            <source>Subtotal</source>
            <translation>Subtotal</translation>
        </message>
        <message>
            <source>Saldo Credor do Período Anterior</source>
            <translation>Credit Balance from Previous Period</translation>
        </message>
        <message>
            <source>Total Crédito do Imposto</source>
            <translation>Total Tax Credit</translation>
        </message>
        <message>
            <source>Deduções</source>
            <translation>Deductions</translation>
        </message>
        <message>
            <source>Imposto a Recolher</source>
            <translation>Tax Payable</translation>
        </message>
        <message>
            <source>Código Obrigação</source>
            <translation>Obligation Code</translation>
        </message>
        <message>
            <source>Código Receita</source>
            <translation>Revenue Code</translation>
        </message>
        <message>
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Saldo Credor a Transportar para o Período Seguinte</source>
            <translation>Credit Balance Carried to the Next Period</translation>
        </message>
        <message>
            <source>Valores recolhidos ou a recolher extra-apuração</source>
            <translation>Amounts paid or payable outside the assessment</translation>
        </message>
        <message>
            <source>&amp;Apurar</source>
            <translation>&amp;Assess</translation>
        </message>
        <message>
            <source>&amp;Imprimir</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Última apuração</source>
            <translation>Last assessment</translation>
        </message>
        <message>
            <source>Periodo com Inconsistências</source>
            <translation>Period with Inconsistencies</translation>
        </message>
        <message>
            <source>Visualizar</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Clique para Visualizar os Documentos Inconsistentes</source>
            <translation>Click to view the inconsistent documents</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Arquivos</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>Resultado da Apuração</source>
            <translation>Assessment Result</translation>
        </message>
        <message>
            <source>Alterar itens selecionados para</source>
            <translation>Change the selected items to</translation>
        </message>
        <message>
            <source>Código Ajuste Doc. Fiscal</source>
            <translation>Tax Document Adjustment Code</translation>
        </message>
        <message>
            <source>Código Ajuste Apuração ICMS</source>
            <translation>ICMS Assessment Adjustment Code</translation>
        </message>
        <message>
            <source>Desmarcar todas</source>
            <translation>Untick all</translation>
        </message>
        <message>
            <source>Alterar Crédito Presumido</source>
            <translation>Change Presumed Credit</translation>
        </message>
        <message>
            <source>Alterar Histórico e Código do Ajuste para o Crédito Presumido/Outorgado</source>
            <translation>Change the Narrative and Adjustment Code of the Presumed/Granted Credit</translation>
        </message>
        <message>
            <source>Documentos Inconsistentes</source>
            <translation>Inconsistent Documents</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Bloco EFD</source>
            <translation>EFD Block</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Descrição Inconsistência</source>
            <translation>Inconsistency Description</translation>
        </message>
        <message>
            <source>Por favor especifique o arquivo antes de continuar.</source>
            <translation>Please name the file before going on.</translation>
        </message>
        <message>
            <source>Por favor especifique o caminho do arquivo antes de continuar.</source>
            <translation>Please give the file&apos;s path before going on.</translation>
        </message>
        <message>
            <source>É necessário informar a empresa!</source>
            <translation>The company must be given!</translation>
        </message>
        <message>
            <source>G&amp;erar Arquivo</source>
            <translation>G&amp;enerate File</translation>
        </message>
        <message>
            <source>Gerar &amp;Arquivo</source>
            <translation>Generate &amp;File</translation>
        </message>
        <message>
            <source>Salvar em</source>
            <translation>Save in</translation>
        </message>
        <message>
            <source>Escolher o arquivo</source>
            <translation>Choose the file</translation>
        </message>
        <message>
            <source>Última geração</source>
            <translation>Last generated</translation>
        </message>
        <message>
            <source>Atenção! Para gerar o Arquivo %1 é necessário que a Apuração ICMS para este período esteja Fechada! Por favor, verifique!</source>
            <translation>Attention! To generate the %1 file, the ICMS assessment of this period must be closed! Please check!</translation>
        </message>
        <message>
            <source>O arquivo &quot;%1&quot; não foi encontrado. A geração não foi registrada.</source>
            <translation>The file &quot;%1&quot; was not found. The generation was not recorded.</translation>
        </message>
        <message>
            <source>Não é possível gerar o arquivo EFD. O período possui Notas &quot;Em Digitação&quot; e &quot;Em Processamento&quot; ! Favor verificar as notas com problema, apurar e tentar novamente!</source>
            <translation>The EFD file cannot be generated. The period has invoices &quot;Being Typed&quot; and &quot;Being Processed&quot;! Please check those invoices, assess and try again!</translation>
        </message>
        <message>
            <source>Não existe arquivo da EFD ICMS/IPI para períodos anteriores a 2009.</source>
            <translation>There is no EFD ICMS/IPI file for periods before 2009.</translation>
        </message>
        <message>
            <source>Encontramos notas em Contingência no período não autorizadas! Deseja continuar?</source>
            <translation>Unauthorized contingency invoices were found in the period! Do you want to go on?</translation>
        </message>
        <message>
            <source>Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem que ser preechido o campo &quot;Escritório Contabilidade&quot; na aba &quot;Parâmetros&quot;! Por favor, reabra a apuração e verifique!</source>
            <translation>Attention! EFD version 007 requires the accountant&apos;s email, so the field &quot;Accounting Firm&quot; on the &quot;Parameters&quot; tab must be filled in! Please reopen the assessment and check!</translation>
        </message>
        <message>
            <source>Atenção! Na versão 007 do EFD é obrigatório informar o email do contador! Por favor, verifique o cadastro de entidade do contador informado nos Parâmetros!</source>
            <translation>Attention! EFD version 007 requires the accountant&apos;s email! Please check the entity record of the accountant given in the Parameters!</translation>
        </message>
        <message>
            <source>Por Saídas / Débito do Imposto</source>
            <translation>Outputs / Tax Debit</translation>
        </message>
        <message>
            <source>Total Débitos</source>
            <translation>Total Debits</translation>
        </message>
        <message>
            <source>Por Entradas / Crédito do Imposto</source>
            <translation>Inputs / Tax Credit</translation>
        </message>
        <message>
            <source>Total Créditos</source>
            <translation>Total Credits</translation>
        </message>
        <message>
            <source>Saldo Credor a Transportar</source>
            <translation>Credit Balance Carried Forward</translation>
        </message>
        <message>
            <source>Apuração ICMS e IPI Detalhe - Apuração Parcial</source>
            <translation>ICMS and IPI Assessment Detail - Partial Assessment</translation>
        </message>
        <message>
            <source>Apuração Principal</source>
            <translation>Main Assessment</translation>
        </message>
        <message>
            <source>Débito</source>
            <translation>Debit</translation>
        </message>
        <message>
            <source>Crédito</source>
            <translation>Credit</translation>
        </message>
        <message>
            <source>Saldo Anterior</source>
            <translation>Previous Balance</translation>
        </message>
        <message>
            <source>A Recolher</source>
            <translation>Payable</translation>
        </message>
        <message>
            <source>Saldo a Transportar</source>
            <translation>Balance Carried Forward</translation>
        </message>
        <message>
            <source>Discriminação</source>
            <translation>Breakdown</translation>
        </message>
        <message>
            <source>DIEF - Declaração de Informações Econômico Fiscais</source>
            <translation>DIEF - Economic and Tax Information Return</translation>
        </message>
        <message>
            <source>Gerar arquivo</source>
            <translation>Generate file</translation>
        </message>
        <message>
            <source>Declaração</source>
            <translation>Return</translation>
        </message>
        <message>
            <source>Troca de Município da Declaração</source>
            <translation>Change of the Return&apos;s Municipality</translation>
        </message>
        <message>
            <source>Tipo Declaração</source>
            <translation>Return Type</translation>
        </message>
        <message>
            <source>Tipo de Tributação do Imposto</source>
            <translation>Tax Regime Type</translation>
        </message>
        <message>
            <source>Forma de Tributação do Imposto</source>
            <translation>Tax Regime Form</translation>
        </message>
        <message>
            <source>Tipo do Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Telephone</translation>
        </message>
        <message>
            <source>Gera Dados do Ano Anterior</source>
            <translation>Generate Previous Year&apos;s Data</translation>
        </message>
        <message>
            <source>Estoque</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Inicial</source>
            <translation>Opening</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Closing</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Expense</translation>
        </message>
        <message>
            <source>Livro de Inventário Estoque no Ano Anterior</source>
            <translation>Inventory Book Stock of the Previous Year</translation>
        </message>
        <message>
            <source>Despesas do Ano Anterior</source>
            <translation>Previous Year&apos;s Expenses</translation>
        </message>
        <message>
            <source>Imposto Devido Mês Referência</source>
            <translation>Tax Due in the Reference Month</translation>
        </message>
        <message>
            <source>Referência</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Código da Receita</source>
            <translation>Revenue Code</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Débito do Imposto</source>
            <translation>Tax Debit</translation>
        </message>
        <message>
            <source>Créditos do Imposto</source>
            <translation>Tax Credits</translation>
        </message>
        <message>
            <source>Apuração do Imposto</source>
            <translation>Tax Assessment</translation>
        </message>
        <message>
            <source>Ano Anterior</source>
            <translation>Previous Year</translation>
        </message>
        <message>
            <source>Anexo III</source>
            <translation>Annex III</translation>
        </message>
        <message>
            <source>Apuração do ICMS</source>
            <translation>ICMS Assessment</translation>
        </message>
        <message>
            <source>Versão: %1</source>
            <translation>Version: %1</translation>
        </message>
        <message>
            <source>Versão:</source>
            <translation>Version:</translation>
        </message>
        <message>
            <source>É necessário informar o responsável. Por favor, verifique!</source>
            <translation>The responsible person must be given. Please check!</translation>
        </message>
        <message>
            <source>Detalhes Impostos Devidos no Mês Referência</source>
            <translation>Details of Taxes Due in the Reference Month</translation>
        </message>
        <message>
            <source>Receita</source>
            <translation>Revenue</translation>
        </message>
        <message>
            <source>Informe o Campo Receita!</source>
            <translation>Fill in the Revenue field!</translation>
        </message>
        <message>
            <source>Resumo no inicio de exercicio</source>
            <translation>Summary at the start of the fiscal year</translation>
        </message>
        <message>
            <source>Estoque no fim do exercicio</source>
            <translation>Stock at the end of the fiscal year</translation>
        </message>
        <message>
            <source>Receita de vendas o serviços</source>
            <translation>Sales or services revenue</translation>
        </message>
        <message>
            <source>Declaração de Informações do ICMS e Movimento Econômico</source>
            <translation>ICMS and Economic Activity Return</translation>
        </message>
        <message>
            <source>Declaração ICMS</source>
            <translation>ICMS Return</translation>
        </message>
        <message>
            <source>Declaração Complementar Anual</source>
            <translation>Annual Supplementary Return</translation>
        </message>
        <message>
            <source>Tipo de Declaração</source>
            <translation>Return Type</translation>
        </message>
        <message>
            <source>Regime de Apuração</source>
            <translation>Assessment Regime</translation>
        </message>
        <message>
            <source>Declaração de ICMS</source>
            <translation>ICMS Return</translation>
        </message>
        <message>
            <source>Porte Empresa</source>
            <translation>Company Size</translation>
        </message>
        <message>
            <source>Apuração Consolidada</source>
            <translation>Consolidated Assessment</translation>
        </message>
        <message>
            <source>Transferência Créditos no Período</source>
            <translation>Credit Transfers in the Period</translation>
        </message>
        <message>
            <source>Tem Créditos Presumidos</source>
            <translation>Has Presumed Credits</translation>
        </message>
        <message>
            <source>Tem Créditos por Incentivos Fiscais</source>
            <translation>Has Tax Incentive Credits</translation>
        </message>
        <message>
            <source>Movimento</source>
            <translation>Activity</translation>
        </message>
        <message>
            <source>Substituto Tributário</source>
            <translation>Tax Substitute</translation>
        </message>
        <message>
            <source>Escrita Contábil</source>
            <translation>Bookkeeping</translation>
        </message>
        <message>
            <source>Quantidade de Trabalhadores</source>
            <translation>Number of Workers</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Classe</source>
            <translation>Class</translation>
        </message>
        <message>
            <source>Nº Acordo</source>
            <translation>Agreement No.</translation>
        </message>
        <message>
            <source>Identificação Regime Especial</source>
            <translation>Special Regime Identification</translation>
        </message>
        <message>
            <source>Código Municipio</source>
            <translation>Municipality Code</translation>
        </message>
        <message>
            <source>Valor Compra</source>
            <translation>Purchase Amount</translation>
        </message>
        <message>
            <source>Quadro 12</source>
            <translation>Table 12</translation>
        </message>
        <message>
            <source>Quadro 46</source>
            <translation>Table 46</translation>
        </message>
        <message>
            <source>Quadro 47</source>
            <translation>Table 47</translation>
        </message>
        <message>
            <source>Quadro %1</source>
            <translation>Table %1</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Contéudo</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Erro no  Processo !</source>
            <translation>Error in the process!</translation>
        </message>
        <message>
            <source>Gera arquivo GIA</source>
            <translation>Generates the GIA file</translation>
        </message>
        <message>
            <source>Gerar o arquivo GIA</source>
            <translation>Generate the GIA file</translation>
        </message>
        <message>
            <source>Identificação</source>
            <translation>Identification</translation>
        </message>
        <message>
            <source>Motivo</source>
            <translation>Reason</translation>
        </message>
        <message>
            <source>Outras Informações</source>
            <translation>Other Information</translation>
        </message>
        <message>
            <source>Periodicidade</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <source>Caixa Início</source>
            <translation>Opening Cash</translation>
        </message>
        <message>
            <source>Caixa Final</source>
            <translation>Closing Cash</translation>
        </message>
        <message>
            <source>No. Funcionários Início</source>
            <translation>Employees at Start</translation>
        </message>
        <message>
            <source>No. Funcionários Final</source>
            <translation>Employees at End</translation>
        </message>
        <message>
            <source>Tipo Contabilista</source>
            <translation>Accountant Type</translation>
        </message>
        <message>
            <source>Movimentação Período</source>
            <translation>Period Activity</translation>
        </message>
        <message>
            <source>Movimentação Exercício</source>
            <translation>Fiscal Year Activity</translation>
        </message>
        <message>
            <source>Retificadora</source>
            <translation>Amending</translation>
        </message>
        <message>
            <source>Tipo GIA Substituta</source>
            <translation>Replacing GIA Type</translation>
        </message>
        <message>
            <source>Tipo GIA Substituida</source>
            <translation>Replaced GIA Type</translation>
        </message>
        <message>
            <source>Forma Entr. Substituida</source>
            <translation>Replaced Delivery Form</translation>
        </message>
        <message>
            <source>Justif. Código</source>
            <translation>Reason Code</translation>
        </message>
        <message>
            <source>Substituida</source>
            <translation>Replaced</translation>
        </message>
        <message>
            <source>Mês Inicial</source>
            <translation>Start Month</translation>
        </message>
        <message>
            <source>Mês Final</source>
            <translation>End Month</translation>
        </message>
        <message>
            <source>Mudança</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Mês inválido!</source>
            <translation>Invalid month!</translation>
        </message>
        <message>
            <source>O mês inicial da GIA substituída não pode ser maior que o mês final.</source>
            <translation>The start month of the replaced GIA cannot be after its end month.</translation>
        </message>
        <message>
            <source>PGVAT Versão 1.0.0.2</source>
            <translation>PGVAT Version 1.0.0.2</translation>
        </message>
        <message>
            <source>Finalidade do Arquivo</source>
            <translation>File Purpose</translation>
        </message>
        <message>
            <source>Remessa do Arquivo Original</source>
            <translation>Original File</translation>
        </message>
        <message>
            <source>Remessa do Arquivo Substituto</source>
            <translation>Replacement File</translation>
        </message>
        <message>
            <source>Gera o arquivo</source>
            <translation>Generates the file</translation>
        </message>
        <message>
            <source>&amp;Inconsistência</source>
            <translation>&amp;Inconsistency</translation>
        </message>
        <message>
            <source>Tipo 54, 75</source>
            <translation>Type 54, 75</translation>
        </message>
        <message>
            <source>Tipo 74</source>
            <translation>Type 74</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Base Date</translation>
        </message>
        <message>
            <source>Tipo 88 GRF</source>
            <translation>Type 88 GRF</translation>
        </message>
        <message>
            <source>Código Operação</source>
            <translation>Operation Code</translation>
        </message>
        <message>
            <source>Gerar Arquivos</source>
            <translation>Generate Files</translation>
        </message>
        <message>
            <source>Ambos</source>
            <translation>Both</translation>
        </message>
        <message>
            <source>Finalidade</source>
            <translation>Purpose</translation>
        </message>
        <message>
            <source>Arquivo de Inconsistência do Registro54 não encontrado!</source>
            <translation>Register 54 inconsistency file not found!</translation>
        </message>
        <message>
            <source>Arquivo de Inconsistência do Registro71 não encontrado!</source>
            <translation>Register 71 inconsistency file not found!</translation>
        </message>
        <message>
            <source>Gerar Bloco H - Inventário Físico</source>
            <translation>Generate Block H - Physical Inventory</translation>
        </message>
        <message>
            <source>Editar Itens do Inventário - RegistroH010</source>
            <translation>Edit Inventory Items - Register H010</translation>
        </message>
        <message>
            <source>Não incluir Itens Inativos</source>
            <translation>Leave out inactive items</translation>
        </message>
        <message>
            <source>Valor Unitário Baseado em</source>
            <translation>Unit Value Based on</translation>
        </message>
        <message>
            <source>Custo do Produto</source>
            <translation>Product Cost</translation>
        </message>
        <message>
            <source>Custo Médio Ponderado</source>
            <translation>Weighted Average Cost</translation>
        </message>
        <message>
            <source>Tabela Preço Estoque</source>
            <translation>Stock Price List</translation>
        </message>
        <message>
            <source>Última Entrada</source>
            <translation>Last Purchase</translation>
        </message>
        <message>
            <source>Opção de Inclusão</source>
            <translation>Fill Option</translation>
        </message>
        <message>
            <source>Valores do Sistema</source>
            <translation>System Values</translation>
        </message>
        <message>
            <source>Último Processamento</source>
            <translation>Last Run</translation>
        </message>
        <message>
            <source>Vazio</source>
            <translation>Empty</translation>
        </message>
        <message>
            <source>Tabela Preço</source>
            <translation>Price List</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Ledger Account</translation>
        </message>
        <message>
            <source>Registro H010 - Itens do Inventário</source>
            <translation>Register H010 - Inventory Items</translation>
        </message>
        <message>
            <source>Inclui Item</source>
            <translation>Add Item</translation>
        </message>
        <message>
            <source>Exclui Item</source>
            <translation>Delete Item</translation>
        </message>
        <message>
            <source>Total Item</source>
            <translation>Item Total</translation>
        </message>
        <message>
            <source>Descrição Item</source>
            <translation>Item Description</translation>
        </message>
        <message>
            <source>Tipo Estoque</source>
            <translation>Stock Type</translation>
        </message>
        <message>
            <source>Entidade Terceiro</source>
            <translation>Third-Party Entity</translation>
        </message>
        <message>
            <source>Unid</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Qtde</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Adiciona</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Tabela de Preço não cadastrada ou está cancelada!</source>
            <translation>Price list not registered or cancelled!</translation>
        </message>
        <message>
            <source>Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por favor, verifique!</source>
            <translation>Ledger account missing, inactive or not of the selected company! Please check!</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Delete the record?</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Copiar informações técnicas</source>
            <translation>Copy technical details</translation>
        </message>
        <message>
            <source>Erro desconhecido.</source>
            <translation>Unknown error.</translation>
        </message>
        <message>
            <source>Nenhuma impressora disponível para imprimir o relatório.</source>
            <translation>No printer available to print the report.</translation>
        </message>
        <message>
            <source>Inconsistências Contábeis</source>
            <translation>Accounting Inconsistencies</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Bloco SPED</source>
            <translation>SPED Block</translation>
        </message>
        <message>
            <source>Nota Fiscal de Saída</source>
            <translation>Output Invoice</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Situação NFe</source>
            <translation>NF-e Status</translation>
        </message>
        <message>
            <source>Forma Emissão</source>
            <translation>Issue Mode</translation>
        </message>
        <message>
            <source>Nota Fiscal de Entrada</source>
            <translation>Input Invoice</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Entry Date</translation>
        </message>
        <message>
            <source>Código Município</source>
            <translation>Municipality Code</translation>
        </message>
        <message>
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <source>Sufarma</source>
            <translation>Sufarma</translation>
        </message>
        <message>
            <source>Validade</source>
            <translation>Valid Until</translation>
        </message>
        <message>
            <source>Simples Nac.</source>
            <translation>Simples Nac.</translation>
        </message>
        <message>
            <source>Consumidor Final</source>
            <translation>Final Consumer</translation>
        </message>
        <message>
            <source>Dados Bem</source>
            <translation>Asset Data</translation>
        </message>
        <message>
            <source>Código Bem</source>
            <translation>Asset Code</translation>
        </message>
        <message>
            <source>Código Categoria</source>
            <translation>Category Code</translation>
        </message>
        <message>
            <source>Descrição Categoria</source>
            <translation>Category Description</translation>
        </message>
        <message>
            <source>Produto</source>
            <translation>Product</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Discount</translation>
        </message>
        <message>
            <source>Desp. Acessorias</source>
            <translation>Ancillary Expenses</translation>
        </message>
        <message>
            <source>Total Produtos</source>
            <translation>Products Total</translation>
        </message>
        <message>
            <source>Base Cálculo</source>
            <translation>Tax Base</translation>
        </message>
        <message>
            <source>Alíquota</source>
            <translation>Rate</translation>
        </message>
        <message>
            <source>Redução</source>
            <translation>Reduction</translation>
        </message>
        <message>
            <source>Valor Imposto</source>
            <translation>Tax Amount</translation>
        </message>
        <message>
            <source>Valor Desoneração</source>
            <translation>Relief Amount</translation>
        </message>
        <message>
            <source>Estorno Débito Indevido</source>
            <translation>Undue Debit Reversal</translation>
        </message>
        <message>
            <source>Diferencial</source>
            <translation>Differential</translation>
        </message>
        <message>
            <source>Alíquota Interna</source>
            <translation>Internal Rate</translation>
        </message>
        <message>
            <source>Alíquota ICMS</source>
            <translation>ICMS Rate</translation>
        </message>
        <message>
            <source>Valor Remetente</source>
            <translation>Sender&apos;s Amount</translation>
        </message>
        <message>
            <source>Valor Destinatário</source>
            <translation>Recipient&apos;s Amount</translation>
        </message>
        <message>
            <source>Fundo Combate Pobreza</source>
            <translation>Poverty Fund</translation>
        </message>
        <message>
            <source>Participante</source>
            <translation>Participant</translation>
        </message>
        <message>
            <source>Outros Débitos - ICMS</source>
            <translation>Other Debits - ICMS</translation>
        </message>
        <message>
            <source>Estorno de Créditos - ICMS</source>
            <translation>Credit Reversals - ICMS</translation>
        </message>
        <message>
            <source>Outros Créditos - ICMS</source>
            <translation>Other Credits - ICMS</translation>
        </message>
        <message>
            <source>Estorno de Débitos - ICMS</source>
            <translation>Debit Reversals - ICMS</translation>
        </message>
        <message>
            <source>Deduções - ICMS</source>
            <translation>Deductions - ICMS</translation>
        </message>
        <message>
            <source>Valores recolhidos ou a recolher extra-apuração - ICMS</source>
            <translation>Amounts paid or payable outside the assessment - ICMS</translation>
        </message>
        <message>
            <source>Outros Débitos - IPI</source>
            <translation>Other Debits - IPI</translation>
        </message>
        <message>
            <source>Estorno de Créditos - IPI</source>
            <translation>Credit Reversals - IPI</translation>
        </message>
        <message>
            <source>Outros Créditos - ICMS IPI</source>
            <translation>Other Credits - ICMS IPI</translation>
        </message>
        <message>
            <source>Estorno de Débitos - IPI</source>
            <translation>Debit Reversals - IPI</translation>
        </message>
        <message>
            <source>Deduções - IPI</source>
            <translation>Deductions - IPI</translation>
        </message>
        <message>
            <source>Outros Débitos - ICMS ST</source>
            <translation>Other Debits - ICMS ST</translation>
        </message>
        <message>
            <source>Estorno de Créditos - ICMS ST</source>
            <translation>Credit Reversals - ICMS ST</translation>
        </message>
        <message>
            <source>Outros Créditos - ICMS ST</source>
            <translation>Other Credits - ICMS ST</translation>
        </message>
        <message>
            <source>Estorno de Débitos - ICMS ST</source>
            <translation>Debit Reversals - ICMS ST</translation>
        </message>
        <message>
            <source>Deduções - ICMS ST</source>
            <translation>Deductions - ICMS ST</translation>
        </message>
        <message>
            <source>Outros Débitos - DIFAL</source>
            <translation>Other Debits - DIFAL</translation>
        </message>
        <message>
            <source>Estorno de Créditos - DIFAL</source>
            <translation>Credit Reversals - DIFAL</translation>
        </message>
        <message>
            <source>Outros Créditos - DIFAL</source>
            <translation>Other Credits - DIFAL</translation>
        </message>
        <message>
            <source>Estorno de Débitos - DIFAL</source>
            <translation>Debit Reversals - DIFAL</translation>
        </message>
        <message>
            <source>Deduções - DIFAL</source>
            <translation>Deductions - DIFAL</translation>
        </message>
        <message>
            <source>Outros Débitos - FCP</source>
            <translation>Other Debits - FCP</translation>
        </message>
        <message>
            <source>Estorno de Créditos - FCP</source>
            <translation>Credit Reversals - FCP</translation>
        </message>
        <message>
            <source>Outros Créditos - FCP</source>
            <translation>Other Credits - FCP</translation>
        </message>
        <message>
            <source>Estorno de Débitos - FCP</source>
            <translation>Debit Reversals - FCP</translation>
        </message>
        <message>
            <source>Deduções - FCP</source>
            <translation>Deductions - FCP</translation>
        </message>
        <message>
            <source>Código Histórico %1 inválido ou não cadastrado.</source>
            <translation>Narrative code %1 invalid or not registered.</translation>
        </message>
        <message>
            <source>Atenção! O Código Ajuste Doc. Fiscal deve ser informado.</source>
            <translation>Attention! The tax document adjustment code must be given.</translation>
        </message>
        <message>
            <source>Atenção! O Código Ajuste Apuração ICMS deve ser informado.</source>
            <translation>Attention! The ICMS assessment adjustment code must be given.</translation>
        </message>
        <message>
            <source>Atenção! O Código do Histórico deve ser informado.</source>
            <translation>Attention! The narrative code must be given.</translation>
        </message>
        <message>
            <source>Não foi selecionado Notas Saídas.</source>
            <translation>No output invoices were selected.</translation>
        </message>
        <message>
            <source>Não foi selecionado Notas Entradas.</source>
            <translation>No input invoices were selected.</translation>
        </message>
        <message>
            <source>A geração do arquivo %1 na versão %2 não está disponível nesta versão do sistema.</source>
            <translation>Generating the %1 file in version %2 is not available in this version of the system.</translation>
        </message>
        <message>
            <source>A geração do arquivo %1 não está disponível nesta versão do sistema.</source>
            <translation>Generating the %1 file is not available in this version of the system.</translation>
        </message>
        <message>
            <source>Atenção! Para gerar o Arquivo EFD com a opção &quot;Gera Bloco K&quot; ativo é necessário que as Ordens de Produção do Período da Apuração estejam Fechadas!</source>
            <translation>Attention! To generate the EFD file with &quot;Generate Block K&quot; on, the production orders of the assessment period must be closed!</translation>
        </message>
        <message>
            <source>e mais ...</source>
            <translation>and more ...</translation>
        </message>
        <message>
            <source>O caminho &quot;%1&quot; é uma pasta. Por favor, informe também o nome do arquivo.</source>
            <translation>The path &quot;%1&quot; is a folder. Please give the file name too.</translation>
        </message>
        <message>
            <source>A pasta &quot;%1&quot; não existe. Por favor, escolha uma pasta existente para o arquivo.</source>
            <translation>The folder &quot;%1&quot; does not exist. Please choose an existing folder for the file.</translation>
        </message>
        <message>
            <source>Campos não foram preenchidos.(Tipo)</source>
            <translation>Fields were not filled in.(Type)</translation>
        </message>
        <message>
            <source>Campos não foram preenchidos.(Detalhe)</source>
            <translation>Fields were not filled in.(Detail)</translation>
        </message>
        <message>
            <source>Código da empresa é obrigatório</source>
            <translation>The company code is required</translation>
        </message>
        <message>
            <source>Id da Apuração é obrigatório</source>
            <translation>The assessment id is required</translation>
        </message>
        <message>
            <source>Apuração já está fechada.</source>
            <translation>The assessment is already closed.</translation>
        </message>
        <message>
            <source>Descrição Fundamentação Legal</source>
            <translation>Legal Basis Description</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Código é obrigatório.</source>
            <translation>The code is required.</translation>
        </message>
        <message>
            <source>O campo Código Ajuste deve ser preenchido!</source>
            <translation>The Adjustment Code field must be filled in!</translation>
        </message>
        <message>
            <source>Já existe uma apuração parcial com esse Código do Histórico!, Código:%1, Histórico: %2</source>
            <translation>A partial assessment with this narrative code already exists!, Code: %1, Narrative: %2</translation>
        </message>
        <message>
            <source>Número do Livro deve ser informado.</source>
            <translation>The book number must be given.</translation>
        </message>
        <message>
            <source>Número do Livro deve ser maior que 0 (zero).</source>
            <translation>The book number must be greater than 0 (zero).</translation>
        </message>
        <message>
            <source>Número da Folha deve ser informada.</source>
            <translation>The page number must be given.</translation>
        </message>
        <message>
            <source>Número da Folha deve ser maior que 1 (um).</source>
            <translation>The page number must be greater than 1 (one).</translation>
        </message>
        <message>
            <source>Data da Impressão deve ser informada.</source>
            <translation>The print date must be given.</translation>
        </message>
        <message>
            <source>Informe um relatório para imprimir.</source>
            <translation>Choose a report to print.</translation>
        </message>
        <message>
            <source>Configuração &quot;%1&quot; não informada: &quot;%2&quot; não é um número válido.</source>
            <translation>Setting &quot;%1&quot; not given: &quot;%2&quot; is not a valid number.</translation>
        </message>
        <message>
            <source>OPs: %1</source>
            <translation>Production orders: %1</translation>
        </message>
        <message>
            <source>Sintegra</source>
            <translation>Sintegra</translation>
        </message>
        <message>
            <source>Informe a Data Base do inventário para gerar o registro Tipo 74.</source>
            <translation>Give the inventory&apos;s base date to generate the Type 74 record.</translation>
        </message>
        <message>
            <source>Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado!</source>
            <translation>There is no fiscal-year setting registered for the year of the selected period!</translation>
        </message>
        <message>
            <source>O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?</source>
            <translation>The file was generated with some inconsistencies! Do you want to see them?</translation>
        </message>
        <message>
            <source>Erro ao tentar gerar o arquivo!</source>
            <translation>Error while generating the file!</translation>
        </message>
        <message>
            <source>Processamento Concluído!</source>
            <translation>Processing finished!</translation>
        </message>
        <message>
            <source>Informe a Tabela de Preço para o Valor Unitário Baseado em &quot;Tabela Preço Estoque&quot;!</source>
            <translation>Give the price list for the unit value based on &quot;Stock Price List&quot;!</translation>
        </message>
        <message>
            <source>O inventário da Data Base %1 não tem valor total maior que zero: o Bloco H será gerado sem inventário. Deseja continuar?</source>
            <translation>The inventory of base date %1 has no total above zero: block H will be generated without inventory. Do you want to go on?</translation>
        </message>
        <message>
            <source>A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta Empresa e Período. Deseja Continuar?</source>
            <translation>The fill option chosen will ERASE the data of the last run made for this company and period. Do you want to go on?</translation>
        </message>
        <message>
            <source>A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito para esta Empresa e Período. Deseja Continuar?</source>
            <translation>The fill option chosen will bring back the data of the last run made for this company and period. Do you want to go on?</translation>
        </message>
        <message>
            <source>A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento feito para esta Empresa e Período, com os Valores do Sistema. Deseja Continuar?</source>
            <translation>The fill option chosen will overwrite the values of the last run made for this company and period with the system&apos;s values. Do you want to go on?</translation>
        </message>
        <message>
            <source>Código de Obrigação e Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.</source>
            <translation>Obligation code and revenue code of the DIFAL not given in the tax books&apos; parameters! Please check!</translation>
        </message>
        <message>
            <source>Código de Obrigação para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.</source>
            <translation>Obligation code of the DIFAL not given in the tax books&apos; parameters! Please check!</translation>
        </message>
        <message>
            <source>Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.</source>
            <translation>Revenue code of the DIFAL not given in the tax books&apos; parameters! Please check!</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor informe o Código Obrigação para o %1</source>
            <translation>Operation not allowed! Please give the obligation code for %1</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor informe o Código Receita para o %1</source>
            <translation>Operation not allowed! Please give the revenue code for %1</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o %1</source>
            <translation>Operation not allowed! Please give the payment due date for %1</translation>
        </message>
        <message>
            <source>ICMS Próprio.</source>
            <translation>own ICMS.</translation>
        </message>
        <message>
            <source>Apuração %1 não é uma apuração parcial.</source>
            <translation>Assessment %1 is not a partial assessment.</translation>
        </message>
        <message>
            <source>Data inválida no período da apuração! Por favor, verifique!</source>
            <translation>Invalid date in the assessment period! Please check!</translation>
        </message>
        <message>
            <source>Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!</source>
            <translation>Invalid period! The start date is after the end date! Please check!</translation>
        </message>
        <message>
            <source>Existem apurações no período informado, Verifique!</source>
            <translation>There are assessments in the period given. Please check!</translation>
        </message>
        <message>
            <source>Usuário sem permissão de acesso à empresa %1! Por favor, verifique!</source>
            <translation>User not allowed to access company %1! Please check!</translation>
        </message>
        <message>
            <source>A Classificação Estabecimento não foi informada. Por favor verifique!</source>
            <translation>The establishment class was not given. Please check!</translation>
        </message>
        <message>
            <source>Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!</source>
            <translation>Accounting firm not registered as a supplier. Please check!</translation>
        </message>
        <message>
            <source>É obrigatório informar o crc do contador! Verifique!</source>
            <translation>The accountant&apos;s CRC must be given! Please check!</translation>
        </message>
        <message>
            <source>Inserir</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Gravar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Não existe SubItem para ressarcimento!</source>
            <translation>There is no refund sub-item!</translation>
        </message>
        <message>
            <source>É obrigatório preencher o Documento Arrecadação ou o Número do Processo. Por Favor, Verifique!</source>
            <translation>The collection document or the case number must be filled in. Please check!</translation>
        </message>
        <message>
            <source>É obrigatório informar uma descrição!</source>
            <translation>A description must be given!</translation>
        </message>
        <message>
            <source>O Número do Documento é obrigatório e/ou não pode ser zero.</source>
            <translation>The document number is required and cannot be zero.</translation>
        </message>
        <message>
            <source>Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!</source>
            <translation>Attention. The document model must be given. Please check!</translation>
        </message>
        <message>
            <source>É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!</source>
            <translation>The issuer/recipient must be given. Please check!</translation>
        </message>
        <message>
            <source>É obrigatório informar a Data de Emissão. Por Favor, Verifique!</source>
            <translation>The issue date must be given. Please check!</translation>
        </message>
        <message>
            <source>O Valor não pode ser zero ou negativo, Por favor, Verifique!</source>
            <translation>The amount cannot be zero or negative. Please check!</translation>
        </message>
        <message>
            <source>A Soma dos Itens (R$%1) Não pode ser maior do que o Valor do Ajuste (R$%2)</source>
            <translation>The items&apos; sum (R$%1) cannot exceed the adjustment amount (R$%2)</translation>
        </message>
        <message>
            <source>Existem itens sem Valor de Ajuste. Por Favor, Verifique!</source>
            <translation>There are items without an adjustment amount. Please check!</translation>
        </message>
        <message>
            <source>Atenção! O Histórico &quot;%1&quot; Não é do tipo &quot;Débito&quot;.</source>
            <translation>Attention! The narrative &quot;%1&quot; is not of type &quot;Debit&quot;.</translation>
        </message>
        <message>
            <source>Atenção! O Histórico &quot;%1&quot; Não pode ser do tipo &quot;Estorno&quot;.</source>
            <translation>Attention! The narrative &quot;%1&quot; cannot be of type &quot;Reversal&quot;.</translation>
        </message>
        <message>
            <source>O Histórico da Devoluções de Saída deve ser informado.</source>
            <translation>The narrative of the sales returns must be given.</translation>
        </message>
        <message>
            <source>Pesquisar (F3)</source>
            <translation>Search (F3)</translation>
        </message>
        <message>
            <source>Nenhum registro para o período.</source>
            <translation>No records for the period.</translation>
        </message>
        <message>
            <source>Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique!</source>
            <translation>Attention! To assess the ICMS the assessment must be reopened! Please check!</translation>
        </message>
        <message>
            <source>Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique!</source>
            <translation>Attention! To assess the ICMS the assessment must be reopened! Please check!</translation>
        </message>
        <message>
            <source>Operação não permitida! Existem períodos anteriores em aberto.</source>
            <translation>Operation not allowed! Earlier periods are still open.</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor apure o período antes de fechá-lo.</source>
            <translation>Operation not allowed! Please assess the period before closing it.</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores fechados após a apuração atual.</source>
            <translation>Operation not allowed! Please assess the period again: earlier entries were closed after the current assessment.</translation>
        </message>
        <message>
            <source>Operação não permitida! A apuração já está fechada.</source>
            <translation>Operation not allowed! The assessment is already closed.</translation>
        </message>
        <message>
            <source>Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012.</source>
            <translation>Operation not allowed! Only assessments from 2012 on can be reopened.</translation>
        </message>
        <message>
            <source>Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.</source>
            <translation>Operation not allowed! Later assessment periods are already closed.</translation>
        </message>
        <message>
            <source>Deseja mesmo limpar os campos &quot;Código Ajuste Doc. Fiscal&quot;, &quot;Código Ajuste Apuração ICMS&quot; e &quot;Histórico&quot; do Credito Presumido ou Outorgado para as linhas selecionadas?</source>
            <translation>Do you really want to clear the fields &quot;Tax Document Adjustment Code&quot;, &quot;ICMS Assessment Adjustment Code&quot; and &quot;Narrative&quot; of the presumed or granted credit on the selected lines?</translation>
        </message>
        <message>
            <source>Calendário</source>
            <translation>Calendar</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Tick all</translation>
        </message>
        <message>
            <source>Inverter</source>
            <translation>Invert</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>de %1</source>
            <translation>of %1</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>Escrituração Fiscal Digital - V. %1</source>
            <translation>EFD Digital Tax Bookkeeping - V. %1</translation>
        </message>
        <message>
            <source>Escrituração Fiscal Digital - V. 2.0.3</source>
            <translation>EFD Digital Tax Bookkeeping - V. 2.0.3</translation>
        </message>
        <message>
            <source>Escrituração Fiscal Digital  - V. 2.0.2</source>
            <translation>EFD Digital Tax Bookkeeping  - V. 2.0.2</translation>
        </message>
        <message>
            <source>Selecionar Itens do Inventário - RegistroH010</source>
            <translation>Select Inventory Items - Register H010</translation>
        </message>
        <message>
            <source>Marcar Todos</source>
            <translation>Tick All</translation>
        </message>
        <message>
            <source>Nenhum</source>
            <translation>None</translation>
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
            <source>Todos</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Empresa (%1) não cadastrada!</source>
            <translation>Company (%1) is not registered!</translation>
        </message>
        <message>
            <source>Empresa (%1) possui CNPJ diferente da empresa do arquivo! Gere um arquivo para cada estabelecimento.</source>
            <translation>Company (%1) has a CNPJ other than the file's company! Generate one file for each establishment.</translation>
        </message>
        <message>
            <source>Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão anterior</source>
            <translation>Period not allowed in this version. For dates up to 12/31/2010 use the previous version</translation>
        </message>
        <message>
            <source>Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a versão anterior (2.0.3)</source>
            <translation>Period not allowed in this version. For dates after 12/31/2011 use the previous version (2.0.3)</translation>
        </message>
        <message>
            <source>Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar a nova versão</source>
            <translation>Period not allowed in this version. For dates from 01/01/2011 on use the new version</translation>
        </message>
        <message>
            <source>Pesquisa Empresa (F3)</source>
            <translation>Search Company (F3)</translation>
        </message>
        <message>
            <source>Salvar Arquivo Como (F3)</source>
            <translation>Save File As (F3)</translation>
        </message>
        <message>
            <source>Pesquisa Empresa</source>
            <translation>Search Company</translation>
        </message>
        <message>
            <source>Salvar Arquivo Como</source>
            <translation>Save File As</translation>
        </message>
        <message>
            <source>&lt;Todos&gt;</source>
            <translation>&lt;All&gt;</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Mês</source>
            <translation>Month</translation>
        </message>
        <message>
            <source>Registro de Apuração do ICMS</source>
            <translation>ICMS Assessment Register</translation>
        </message>
        <message>
            <source>Registro de Apuração do IPI</source>
            <translation>IPI Assessment Register</translation>
        </message>
        <message>
            <source>1 - MicroEmpresa</source>
            <translation>1 - Micro-enterprise</translation>
        </message>
        <message>
            <source>2 - Empresa de Pequeno Porte</source>
            <translation>2 - Small Enterprise</translation>
        </message>
        <message>
            <source>3 - Normal</source>
            <translation>3 - Standard</translation>
        </message>
        <message>
            <source>9 - Produtor Primário</source>
            <translation>9 - Primary Producer</translation>
        </message>
        <message>
            <source>1 - Não é Apuração Consolidada</source>
            <translation>1 - Not a Consolidated Assessment</translation>
        </message>
        <message>
            <source>2- É Estabelecimento Consolidador</source>
            <translation>2- Consolidating Establishment</translation>
        </message>
        <message>
            <source>3 - Estabelecimento Consolidado</source>
            <translation>3 - Consolidated Establishment</translation>
        </message>
        <message>
            <source>1 - Não Transferiu nem Recebeu Créditos</source>
            <translation>1 - Neither Transferred nor Received Credits</translation>
        </message>
        <message>
            <source>2- Transferiu Créditos</source>
            <translation>2- Transferred Credits</translation>
        </message>
        <message>
            <source>3 -Recebeu Créditos</source>
            <translation>3 -Received Credits</translation>
        </message>
        <message>
            <source>4 -Transferiu e Recebeu Créditos</source>
            <translation>4 -Transferred and Received Credits</translation>
        </message>
        <message>
            <source>1 - Sim</source>
            <translation>1 - Yes</translation>
        </message>
        <message>
            <source>2- Não</source>
            <translation>2- No</translation>
        </message>
        <message>
            <source>3 -Informação Desnecessária</source>
            <translation>3 -Not Applicable</translation>
        </message>
        <message>
            <source>1- Sem Movimento e Sem Saldos</source>
            <translation>1- No Activity and No Balances</translation>
        </message>
        <message>
            <source>2- Sem Movimento e Com Saldos</source>
            <translation>2- No Activity with Balances</translation>
        </message>
        <message>
            <source>3- Com Movimento</source>
            <translation>3- With Activity</translation>
        </message>
        <message>
            <source>3 -Substituto Solidário</source>
            <translation>3 -Joint Substitute</translation>
        </message>
        <message>
            <source>1 - Sim é Estabelecimento Principal</source>
            <translation>1 - Yes, Main Establishment</translation>
        </message>
        <message>
            <source>3 -Sim, dados informados no Estabelecimento Principal</source>
            <translation>3 -Yes, data given in the Main Establishment</translation>
        </message>
        <message>
            <source>1 - Normal</source>
            <translation>1 - Standard</translation>
        </message>
        <message>
            <source>2 - Encerramento de Atividades</source>
            <translation>2 - End of Activities</translation>
        </message>
        <message>
            <source>3 - Saída do Regime de Estimativa Fiscal</source>
            <translation>3 - Leaving the Tax Estimate Regime</translation>
        </message>
        <message>
            <source>2 - Normal</source>
            <translation>2 - Standard</translation>
        </message>
        <message>
            <source>3 - Estimativa Fiscal</source>
            <translation>3 - Tax Estimate</translation>
        </message>
        <message>
            <source>7 - Bares, Restaurantes e Similares</source>
            <translation>7 - Bars, Restaurants and the Like</translation>
        </message>
        <message>
            <source>9 - Produtor Primário (Se o Declarante tiver inscrição no CPP)</source>
            <translation>9 - Primary Producer (if the declarant is registered in the CPP)</translation>
        </message>
        <message>
            <source>Registro de Apuração do ICMS ST</source>
            <translation>ICMS ST Assessment Register</translation>
        </message>
        <message>
            <source>Registro de Apuração do DIFAL</source>
            <translation>DIFAL Assessment Register</translation>
        </message>
        <message>
            <source>Detalhes %1</source>
            <translation>Details %1</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Ressarcimento/Compensação</source>
            <translation>Refund/Offset</translation>
        </message>
        <message>
            <source>1 - Interestaduais - Somente Operações Sujeitas ao Regime de Substituição Tributária.</source>
            <translation>1 - Interstate - Only Operations Subject to Tax Substitution.</translation>
        </message>
        <message>
            <source>2 - Interestaduais - Operações com ou sem Substituição Tributária.</source>
            <translation>2 - Interstate - Operations with or without Tax Substitution.</translation>
        </message>
        <message>
            <source>3 - Totalidade das Operações do Informante</source>
            <translation>3 - All Operations of the Declarant</translation>
        </message>
        <message>
            <source>&quot;%1&quot; não é uma data válida para o campo &quot;Data Base&quot;. Digite a data como dd/mm/aaaa.</source>
            <translation>&quot;%1&quot; is not a valid date for the &quot;Base Date&quot; field. Type the date as dd/mm/yyyy.</translation>
        </message>
    </context>
</TS>
