<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>TF_Consult_Form5</name>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Busca un registro</translation>
        </message>
        <message>
            <source>&amp;Detalhes</source>
            <translation>&amp;Detalles</translation>
        </message>
        <message>
            <source>Exibir detalhes do item selecionado</source>
            <translation>Mostrar detalles del ítem seleccionado</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir os dados da consulta</source>
            <translation>Imprimir los datos de la consulta</translation>
        </message>
        <message>
            <source>&amp;Gráfico</source>
            <translation>&amp;Gráfico</translation>
        </message>
    </context>
    <context>
        <name>TF_DetailGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <translation>Grabar e insertar un registro</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Grabar y cerrar la pantalla</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Agrega</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>¿Desea eliminar el registro?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Datos modificados. ¿Desea grabar el registro?</translation>
        </message>
    </context>
    <context>
        <name>TF_EntryGrid5</name>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Crea un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>&amp;Busca</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Búsqueda</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Imprime informe de conferencia</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Listado </translation>
        </message>
    </context>
    <context>
        <name>TF_Erro</name>
        <message>
            <source>O banco de dados está em uso por outro usuário. Aguarde alguns instantes e tente novamente.</source>
            <translation>La base de datos está en uso por otro usuario. Espere unos instantes e inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>TF_FiltroGlobal2</name>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Criterio de Selección</translation>
        </message>
        <message>
            <source>Inserir critério</source>
            <translation>Insertar criterio</translation>
        </message>
        <message>
            <source>Excluir critério</source>
            <translation>Eliminar criterio</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Campo</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operador</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Data Inválida!
<byte value="xd" />Formato válido : DD/MM/AAAA</source>
            <translation>¡Fecha Inválida!
<byte value="xd" />Formato válido : DD/MM/AAAA</translation>
        </message>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>¡Error en el Criterio de Selección!</translation>
        </message>
    </context>
    <context>
        <name>TF_Global_Form5</name>
        <message>
            <source>&lt;Inserir um Título&gt;</source>
            <translation>&lt;Insertar un Título&gt;</translation>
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
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Tabla</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Mayúsculas</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Mi&amp;núsculas</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Idéntico</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancela</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Conteniendo</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Iniciado</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal</name>
        <message>
            <source>Pesquisa </source>
            <translation>Búsqueda </translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Modo de Búsqueda:</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Iniciado por</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Terminado por</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancela</translation>
        </message>
        <message>
            <source>Erro no filtro!</source>
            <translation>¡Error en el filtro!</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal2</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Búsqueda </translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Busca un registro</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Búsqueda </translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5Report</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Busca un registro</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Búsqueda </translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Activos</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactivos</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Seleccionar Todos</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Desmarcar Todos</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invertir Selección</translation>
        </message>
        <message>
            <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
            <translation>¡Informe una de las situaciones, "Activo" o "Inactivo"!</translation>
        </message>
    </context>
    <context>
        <name>TF_Preview</name>
        <message>
            <source>Visualização</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Última página</translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Paginación</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Ancho de la Página</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Página Entera</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Tamaño Normal</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Ir a página ...</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>E&amp;xportar</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Arquivo PDF (*.pdf)</source>
            <translation>Archivo PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. </source>
            <translation>El Archivo informado ya existe. </translation>
        </message>
        <message>
            <source>Deseja sobrescrever o arquivo existente?</source>
            <translation>¿Desea sobrescribir el archivo existente?</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Informe exportado con éxito</translation>
        </message>
    </context>
    <context>
        <name>TF_Print_Form5</name>
        <message>
            <source>Relatorio</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>&amp;Visualiza</translation>
        </message>
        <message>
            <source>Exibir o relatório em vídeo</source>
            <translation>Mostrar el informe en pantalla</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>E&amp;xportar</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>&amp;Envia</source>
            <translation>&amp;Envía</translation>
        </message>
        <message>
            <source>Enviar E-mail</source>
            <translation>Enviar E-mail</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Gerar Arquivo</source>
            <translation>&amp;Generar Archivo</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. </source>
            <translation>El Archivo informado ya existe. </translation>
        </message>
        <message>
            <source>Deseja sobrescrever o arquivo existente?</source>
            <translation>¿Desea sobrescribir el archivo existente?</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Informe exportado con éxito</translation>
        </message>
        <message>
            <source>Relatório</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
            <translation>¡Error al Generar el Archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
        </message>
        <message>
            <source>.:: Processo Concluído ::.</source>
            <translation>.:: Proceso Concluido ::.</translation>
        </message>
        <message>
            <source>Exportação concluída! </source>
            <translation>¡Exportación concluida! </translation>
        </message>
        <message>
            <source>Deseja visualizar a planilha?</source>
            <translation>¿Desea visualizar la planilla?</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.</source>
            <translation>No fue posible iniciar Microsoft Excel u OpenOffice.</translation>
        </message>
        <message>
            <source>Verifique se algum destes softwares estão instalado!</source>
            <translation>¡Verifique si alguno de estos programas está instalado!</translation>
        </message>
    </context>
    <context>
        <name>TF_RelatorioExportar</name>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>&amp;Salvar</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Salvar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Caminho</source>
            <translation>Ruta</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Planilha Excel (*.xlsx);;Todos os arquivos (*)</source>
            <translation>Planilla Excel (*.xlsx);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
            <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
        </message>
    </context>
    <context>
        <name>TF_Relatorio_Default5</name>
        <message>
            <source>Título do Relatório</source>
            <translation>Título del Informe</translation>
        </message>
        <message>
            <source> KORVA - Sistemas Corporativos</source>
            <translation> KORVA - Sistemas Corporativos</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Emisión:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Página:</translation>
        </message>
    </context>
    <context>
        <name>TF_Single_Form5</name>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Cerrar la pantalla</translation>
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
            <translation>&amp;Cancela</translation>
        </message>
    </context>
    <context>
        <name>dialogs</name>
        <message>
            <source>Arquivo Texto</source>
            <translation>Archivo de texto</translation>
        </message>
        <message>
            <source>Todos</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Salvar como</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Erro</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmación</translation>
        </message>
    </context>
    <context>
        <name>kreport::ReportPreviewWidget</name>
        <message>
            <source>Primeira página</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Última página</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da página</source>
            <translation>Ancho de la página</translation>
        </message>
        <message>
            <source>Página inteira</source>
            <translation>Página entera</translation>
        </message>
        <message>
            <source>Diminuir</source>
            <translation>Disminuir</translation>
        </message>
        <message>
            <source>Aumentar</source>
            <translation>Aumentar</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>de %1</source>
            <translation>de %1</translation>
        </message>
    </context>
    <context>
        <name>widgets::AmountText</name>
        <message>
            <source>&quot;%1&quot; não é um valor válido para o campo &quot;%2&quot;. Digite o número no formato %3.</source>
            <translation>&quot;%1&quot; no es un valor válido para el campo &quot;%2&quot;. Escriba el número en el formato %3.</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; não aceita valor negativo (&quot;%2&quot;).</source>
            <translation>El campo &quot;%1&quot; no acepta valores negativos (&quot;%2&quot;).</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; aceita apenas números inteiros (&quot;%2&quot;).</source>
            <translation>El campo &quot;%1&quot; solo acepta números enteros (&quot;%2&quot;).</translation>
        </message>
        <message>
            <source>O campo &quot;%1&quot; aceita no máximo %2 casas decimais (&quot;%3&quot;).</source>
            <translation>El campo &quot;%1&quot; acepta como máximo %2 decimales (&quot;%3&quot;).</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
    </context>
    <context>
        <name>CodigoAjuste</name>
        <message>
            <source>ICMS próprio</source>
            <translation>ICMS propio</translation>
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
            <translation>otros débitos</translation>
        </message>
        <message>
            <source>estorno de créditos</source>
            <translation>anulación de créditos</translation>
        </message>
        <message>
            <source>outros créditos</source>
            <translation>otros créditos</translation>
        </message>
        <message>
            <source>estorno de débitos</source>
            <translation>anulación de débitos</translation>
        </message>
        <message>
            <source>deduções</source>
            <translation>deducciones</translation>
        </message>
        <message>
            <source>débitos especiais</source>
            <translation>débitos especiales</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o código tem 8 caracteres, a UF e 6 dígitos (imposto, tipo do ajuste e 4 dígitos), conforme a tabela 5.1.1.</source>
            <translation>Código Ajuste &quot;%1&quot;: el código tiene 8 caracteres, la UF y 6 dígitos (impuesto, tipo de ajuste y 4 dígitos), según la tabla 5.1.1.</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o código deve ser da UF %2.</source>
            <translation>Código Ajuste &quot;%1&quot;: el código debe ser de la UF %2.</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o terceiro caractere deve ser %2 (%3).</source>
            <translation>Código Ajuste &quot;%1&quot;: el tercer carácter debe ser %2 (%3).</translation>
        </message>
        <message>
            <source>Código Ajuste &quot;%1&quot;: o quarto caractere deve ser %2 (%3) nesta categoria.</source>
            <translation>Código Ajuste &quot;%1&quot;: el cuarto carácter debe ser %2 (%3) en esta categoría.</translation>
        </message>
    </context>
    <context>
        <name>Janelas</name>
        <message>
            <source>Apuração ICMS e IPI</source>
            <translation>Liquidación ICMS e IPI</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Versão EFD</source>
            <translation>Versión EFD</translation>
        </message>
        <message>
            <source>Data Inicial</source>
            <translation>Fecha Inicial</translation>
        </message>
        <message>
            <source>Data Final</source>
            <translation>Fecha Final</translation>
        </message>
        <message>
            <source>Data Fechamento</source>
            <translation>Fecha de Cierre</translation>
        </message>
        <message>
            <source>Usuário Fechamento</source>
            <translation>Usuario de Cierre</translation>
        </message>
        <message>
            <source>Apuração ICMS e IPI - Detalhe</source>
            <translation>Liquidación ICMS e IPI - Detalle</translation>
        </message>
        <message>
            <source>Fechar</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Reabrir</source>
            <translation>Reabrir</translation>
        </message>
        <message>
            <source>K100 Período de Apuração do ICMS/IPI</source>
            <translation>K100 Período de Liquidación del ICMS/IPI</translation>
        </message>
        <message>
            <source>K200 Estoque Escriturado</source>
            <translation>K200 Existencias Registradas</translation>
        </message>
        <message>
            <source>K210 Desmontagem de mercadorias - Item de Origem</source>
            <translation>K210 Desmontaje de mercaderías - Ítem de Origen</translation>
        </message>
        <message>
            <source>K215 Desmontagem de mercadorias - Item de Destino</source>
            <translation>K215 Desmontaje de mercaderías - Ítem de Destino</translation>
        </message>
        <message>
            <source>K220 Outras Movimentações Internas entre Mercadorias</source>
            <translation>K220 Otros Movimientos Internos entre Mercaderías</translation>
        </message>
        <message>
            <source>K230 Itens Produzidos</source>
            <translation>K230 Ítems Producidos</translation>
        </message>
        <message>
            <source>K235 Insumos Consumidos</source>
            <translation>K235 Insumos Consumidos</translation>
        </message>
        <message>
            <source>K250 Industrialização Efetuada por Terceiros - Itens Produzidos</source>
            <translation>K250 Industrialización Efectuada por Terceros - Ítems Producidos</translation>
        </message>
        <message>
            <source>K255 Industrialização em Terceiros - Insumos Consumidos</source>
            <translation>K255 Industrialización en Terceros - Insumos Consumidos</translation>
        </message>
        <message>
            <source>K260 Reprocessamento/Reparo de Produto/Insumo</source>
            <translation>K260 Reprocesamiento/Reparación de Producto/Insumo</translation>
        </message>
        <message>
            <source>K265 Reprocessamento/Reparo - Mercadorias Consumidas e/ou Retornadas</source>
            <translation>K265 Reprocesamiento/Reparación - Mercaderías Consumidas y/o Devueltas</translation>
        </message>
        <message>
            <source>K270 Correção de Apontamento dos Registros K210, K220, K230, K250, K260, K291, K292, K301 e K302</source>
            <translation>K270 Corrección de Registro de los Registros K210, K220, K230, K250, K260, K291, K292, K301 y K302</translation>
        </message>
        <message>
            <source>K275 Correção de Apontamento e Retorno de Insumos dos Registros K215, K220, K235, K255 e K265</source>
            <translation>K275 Corrección de Registro y Retorno de Insumos de los Registros K215, K220, K235, K255 y K265</translation>
        </message>
        <message>
            <source>K280 Correção de Apontamento - Estoque Escriturado</source>
            <translation>K280 Corrección de Registro - Existencias Registradas</translation>
        </message>
        <message>
            <source>K290 Produção Conjunta - Ordem de Produção</source>
            <translation>K290 Producción Conjunta - Orden de Producción</translation>
        </message>
        <message>
            <source>K291 Produção Conjunta - Itens Produzidos</source>
            <translation>K291 Producción Conjunta - Ítems Producidos</translation>
        </message>
        <message>
            <source>K292 Produção Conjunta - Insumos Consumidos</source>
            <translation>K292 Producción Conjunta - Insumos Consumidos</translation>
        </message>
        <message>
            <source>K300 Produção Conjunta - Industrialização Efetuada por Terceiros</source>
            <translation>K300 Producción Conjunta - Industrialización Efectuada por Terceros</translation>
        </message>
        <message>
            <source>K301 Produção Conjunta - Industrialização Efetuada por Terceiros - Itens Produzidos</source>
            <translation>K301 Producción Conjunta - Industrialización Efectuada por Terceros - Ítems Producidos</translation>
        </message>
        <message>
            <source>K302 Produção Conjunta - Industrialização Efetuada por Terceiros - Insumos  Consumidos</source>
            <translation>K302 Producción Conjunta - Industrialización Efectuada por Terceros - Insumos Consumidos</translation>
        </message>
        <message>
            <source>Detalhes Bloco K</source>
            <translation>Detalles Bloque K</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Registro</translation>
        </message>
        <message>
            <source>Completo</source>
            <translation>Completo</translation>
        </message>
        <message>
            <source>Simplificados</source>
            <translation>Simplificados</translation>
        </message>
        <message>
            <source>Saldos</source>
            <translation>Saldos</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Valor Contábil</source>
            <translation>Valor Contable</translation>
        </message>
        <message>
            <source>Base Cálculo ICMS</source>
            <translation>Base de Cálculo ICMS</translation>
        </message>
        <message>
            <source>Valor ICMS</source>
            <translation>Valor ICMS</translation>
        </message>
        <message>
            <source>Isentas</source>
            <translation>Exentas</translation>
        </message>
        <message>
            <source>Outras</source>
            <translation>Otras</translation>
        </message>
        <message>
            <source>Valor IPI</source>
            <translation>Valor IPI</translation>
        </message>
        <message>
            <source>Valor ICMS ST</source>
            <translation>Valor ICMS ST</translation>
        </message>
        <message>
            <source>Apuração</source>
            <translation>Liquidación</translation>
        </message>
        <message>
            <source>Apuração Consolidada por CNPJ</source>
            <translation>Liquidación Consolidada por CNPJ</translation>
        </message>
        <message>
            <source>Empresas:</source>
            <translation>Empresas:</translation>
        </message>
        <message>
            <source>Parâmetros</source>
            <translation>Parámetros</translation>
        </message>
        <message>
            <source>Débitos</source>
            <translation>Débitos</translation>
        </message>
        <message>
            <source>Créditos</source>
            <translation>Créditos</translation>
        </message>
        <message>
            <source>Apuração Parcial</source>
            <translation>Liquidación Parcial</translation>
        </message>
        <message>
            <source>Fechamento</source>
            <translation>Cierre</translation>
        </message>
        <message>
            <source>Responsável</source>
            <translation>Responsable</translation>
        </message>
        <message>
            <source>Contador</source>
            <translation>Contador</translation>
        </message>
        <message>
            <source>Escritório Contabilidade</source>
            <translation>Estudio Contable</translation>
        </message>
        <message>
            <source>Gera Registro 1400</source>
            <translation>Genera Registro 1400</translation>
        </message>
        <message>
            <source>Perfil</source>
            <translation>Perfil</translation>
        </message>
        <message>
            <source>Versão</source>
            <translation>Versión</translation>
        </message>
        <message>
            <source>Gera Bloco 1010</source>
            <translation>Genera Bloque 1010</translation>
        </message>
        <message>
            <source>Bloco K</source>
            <translation>Bloque K</translation>
        </message>
        <message>
            <source>Gerar Bloco K</source>
            <translation>Generar Bloque K</translation>
        </message>
        <message>
            <source>Registros gerados por opção</source>
            <translation>Registros generados por opción</translation>
        </message>
        <message>
            <source>Simplificado</source>
            <translation>Simplificado</translation>
        </message>
        <message>
            <source>Apenas registro de Saldos</source>
            <translation>Solo registro de Saldos</translation>
        </message>
        <message>
            <source>Gerar registros de Produção por</source>
            <translation>Generar registros de Producción por</translation>
        </message>
        <message>
            <source>a</source>
            <translation>a</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Dia</source>
            <translation>Día</translation>
        </message>
        <message>
            <source>Ordem de Produção</source>
            <translation>Orden de Producción</translation>
        </message>
        <message>
            <source>Atividade Predominante</source>
            <translation>Actividad Predominante</translation>
        </message>
        <message>
            <source>Industrial ou Equiparado Industrial</source>
            <translation>Industrial o Equiparado a Industrial</translation>
        </message>
        <message>
            <source>Prestador de Serviços</source>
            <translation>Prestador de Servicios</translation>
        </message>
        <message>
            <source>Atividade de Comércio</source>
            <translation>Actividad Comercial</translation>
        </message>
        <message>
            <source>Atividade Financeira</source>
            <translation>Actividad Financiera</translation>
        </message>
        <message>
            <source>Atividade Imobiliária</source>
            <translation>Actividad Inmobiliaria</translation>
        </message>
        <message>
            <source>Classificação Estabelecimento</source>
            <translation>Clasificación del Establecimiento</translation>
        </message>
        <message>
            <source>Registro 1100</source>
            <translation>Registro 1100</translation>
        </message>
        <message>
            <source>Utilizar Data BL</source>
            <translation>Usar Fecha BL</translation>
        </message>
        <message>
            <source>Utilizar Data Averbação</source>
            <translation>Usar Fecha de Averbación</translation>
        </message>
        <message>
            <source>Considerar notas Canceladas e Denegadas no 1105 e 1110</source>
            <translation>Considerar notas Anuladas y Denegadas en 1105 y 1110</translation>
        </message>
        <message>
            <source>Crédito Presumido / Crédito Outorgado</source>
            <translation>Crédito Presunto / Crédito Otorgado</translation>
        </message>
        <message>
            <source>Gera Registro C197</source>
            <translation>Genera Registro C197</translation>
        </message>
        <message>
            <source>Saídas</source>
            <translation>Salidas</translation>
        </message>
        <message>
            <source>Gera ajuste automático em Outros Créditos - Registro E110</source>
            <translation>Genera ajuste automático en Otros Créditos - Registro E110</translation>
        </message>
        <message>
            <source>Gera Registro E111</source>
            <translation>Genera Registro E111</translation>
        </message>
        <message>
            <source>Devoluções de Saída</source>
            <translation>Devoluciones de Salida</translation>
        </message>
        <message>
            <source>Gera ajuste automático em Estorno de Créditos - Registro E110</source>
            <translation>Genera ajuste automático en Reversión de Créditos - Registro E110</translation>
        </message>
        <message>
            <source>Gera ajuste automático em Outros Débitos - Registro E110</source>
            <translation>Genera ajuste automático en Otros Débitos - Registro E110</translation>
        </message>
        <message>
            <source>Histórico</source>
            <translation>Concepto</translation>
        </message>
        <message>
            <source>Crédito Presumido</source>
            <translation>Crédito Presunto</translation>
        </message>
        <message>
            <source>Notas Saídas</source>
            <translation>Notas de Salida</translation>
        </message>
        <message>
            <source>Demonstrativo de Saídas por Unidade de Federação</source>
            <translation>Resumen de Salidas por Estado</translation>
        </message>
        <message>
            <source>Demonstrativo de Saídas por CFOP</source>
            <translation>Resumen de Salidas por CFOP</translation>
        </message>
        <message>
            <source>Resumo</source>
            <translation>Resumen</translation>
        </message>
        <message>
            <source>Notas Entradas</source>
            <translation>Notas de Entrada</translation>
        </message>
        <message>
            <source>Demonstrativo de Entradas por Unidade de Federação</source>
            <translation>Resumen de Entradas por Estado</translation>
        </message>
        <message>
            <source>Demonstrativo de Entradas por CFOP</source>
            <translation>Resumen de Entradas por CFOP</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Agrega</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Valor Saída</source>
            <translation>Valor Salida</translation>
        </message>
        <message>
            <source>Total Débito</source>
            <translation>Total Débito</translation>
        </message>
        <message>
            <source>Valor Entrada</source>
            <translation>Valor Entrada</translation>
        </message>
        <message>
            <source>Total Crédito</source>
            <translation>Total Crédito</translation>
        </message>
        <message>
            <source>Saldo Devedor</source>
            <translation>Saldo Deudor</translation>
        </message>
        <message>
            <source>Dedução</source>
            <translation>Deducción</translation>
        </message>
        <message>
            <source>Imposto Recolher</source>
            <translation>Impuesto a Pagar</translation>
        </message>
        <message>
            <source>Estado</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Detalhes</source>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Fundamentação Legal</source>
            <translation>Fundamento Legal</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Este registro foi gerado automaticamente pelo processo de apuração. Confirma a exclusão?</source>
            <translation>Este registro fue generado automáticamente por el proceso de liquidación. ¿Confirma la eliminación?</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Código SubItem</source>
            <translation>Código Subítem</translation>
        </message>
        <message>
            <source>Código Ajuste</source>
            <translation>Código de Ajuste</translation>
        </message>
        <message>
            <source>Código do ajuste da apuração e dedução, conforme a tabela 5.1.1 de Códigos de Ajustes da Apuração do ICMS</source>
            <translation>Código del ajuste de la liquidación y deducción, según la tabla 5.1.1 de Códigos de Ajustes de la Liquidación del ICMS</translation>
        </message>
        <message>
            <source>Ressarcimento</source>
            <translation>Resarcimiento</translation>
        </message>
        <message>
            <source>Nota Fiscal</source>
            <translation>Nota Fiscal</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Código Autorização</source>
            <translation>Código de Autorización</translation>
        </message>
        <message>
            <source>Inclui Ressarcimento</source>
            <translation>Agrega Resarcimiento</translation>
        </message>
        <message>
            <source>Exclui Ressarcimento</source>
            <translation>Elimina Resarcimiento</translation>
        </message>
        <message>
            <source>Gravar Ressarcimento</source>
            <translation>Grabar Resarcimiento</translation>
        </message>
        <message>
            <source>Valor do Ressarcimento</source>
            <translation>Valor del Resarcimiento</translation>
        </message>
        <message>
            <source>Incluir</source>
            <translation>Agregar</translation>
        </message>
        <message>
            <source>Alterar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Documento Arrecadação</source>
            <translation>Documento de Recaudación</translation>
        </message>
        <message>
            <source>Número Processo</source>
            <translation>Número de Proceso</translation>
        </message>
        <message>
            <source>Origem Processo</source>
            <translation>Origen del Proceso</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Modelo</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Serie</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Emitente</source>
            <translation>Emisor</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Razón Social</translation>
        </message>
        <message>
            <source>Informações Adicionais</source>
            <translation>Informaciones Adicionales</translation>
        </message>
        <message>
            <source>Documentos</source>
            <translation>Documentos</translation>
        </message>
        <message>
            <source>Advertência</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Histórico não cadastrado.</source>
            <translation>Concepto no registrado.</translation>
        </message>
        <message>
            <source>Detalhes Documentos</source>
            <translation>Detalles Documentos</translation>
        </message>
        <message>
            <source>Entrada</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Saída</source>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Chave de Acesso</source>
            <translation>Clave de Acceso</translation>
        </message>
        <message>
            <source>Valor Ajuste</source>
            <translation>Valor del Ajuste</translation>
        </message>
        <message>
            <source>Código Material</source>
            <translation>Código de Material</translation>
        </message>
        <message>
            <source>Adicionar Material</source>
            <translation>Agregar Material</translation>
        </message>
        <message>
            <source>Remover Material</source>
            <translation>Quitar Material</translation>
        </message>
        <message>
            <source>Destinatário</source>
            <translation>Destinatario</translation>
        </message>
        <message>
            <source>Emitente/Destinatário não encontrado, Por Favor, Verifique!</source>
            <translation>Emisor/Destinatario no encontrado. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Modelo de Documento não encontrado. Por Favor, Verifique!</source>
            <translation>Modelo de Documento no encontrado. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Material não cadastrado ou já existe no Documento Histórico de ICMS</source>
            <translation>Material no registrado o ya existente en el Documento del Concepto de ICMS</translation>
        </message>
        <message>
            <source>Tem Certeza que deseja excluir esse Material?</source>
            <translation>¿Está seguro de que desea eliminar este Material?</translation>
        </message>
        <message>
            <source>Detalhes Informações Adicionais</source>
            <translation>Detalles Informaciones Adicionales</translation>
        </message>
        <message>
            <source>Descrição resumida do processo que embasou o lançamento</source>
            <translation>Descripción resumida del proceso que fundamentó el asiento</translation>
        </message>
        <message>
            <source>Descrição Complementar</source>
            <translation>Descripción Complementaria</translation>
        </message>
        <message>
            <source>Apuração ICMS/IPI</source>
            <translation>Liquidación ICMS/IPI</translation>
        </message>
        <message>
            <source>Livro</source>
            <translation>Libro</translation>
        </message>
        <message>
            <source>Folha Inicial</source>
            <translation>Hoja Inicial</translation>
        </message>
        <message>
            <source>Data Impressão</source>
            <translation>Fecha de Impresión</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Data inválida.</source>
            <translation>Fecha inválida.</translation>
        </message>
        <message>
            <source>.:: Informação ::.</source>
            <translation>.:: Información ::.</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>Visualização - %1</source>
            <translation>Vista previa - %1</translation>
        </message>
        <message>
            <source>Por Saídas com Débito de Imposto</source>
            <translation>Por Salidas con Débito de Impuesto</translation>
        </message>
        <message>
            <source>Outros Débitos</source>
            <translation>Otros Débitos</translation>
        </message>
        <message>
            <source>Estorno de Créditos</source>
            <translation>Reversión de Créditos</translation>
        </message>
        <message>
            <source>Total Débito do Imposto</source>
            <translation>Total Débito del Impuesto</translation>
        </message>
        <message>
            <source>Por Entradas com  Crédito de Imposto</source>
            <translation>Por Entradas con Crédito de Impuesto</translation>
        </message>
        <message>
            <source>Outros Créditos</source>
            <translation>Otros Créditos</translation>
        </message>
        <message>
            <source>Estorno de Débitos</source>
            <translation>Reversión de Débitos</translation>
        </message>
        <message>
            <source>Devolução de Notas de Saída</source>
            <translation>Devolución de Notas de Salida</translation>
        </message>
        <message>
            <source>Subtotal</source>
            <translation>Subtotal</translation>
        </message>
        <message>
            <source>Saldo Credor do Período Anterior</source>
            <translation>Saldo Acreedor del Período Anterior</translation>
        </message>
        <message>
            <source>Total Crédito do Imposto</source>
            <translation>Total Crédito del Impuesto</translation>
        </message>
        <message>
            <source>Deduções</source>
            <translation>Deducciones</translation>
        </message>
        <message>
            <source>Imposto a Recolher</source>
            <translation>Impuesto a Pagar</translation>
        </message>
        <message>
            <source>Código Obrigação</source>
            <translation>Código de Obligación</translation>
        </message>
        <message>
            <source>Código Receita</source>
            <translation>Código de Ingreso</translation>
        </message>
        <message>
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
        <message>
            <source>Saldo Credor a Transportar para o Período Seguinte</source>
            <translation>Saldo Acreedor a Trasladar al Período Siguiente</translation>
        </message>
        <message>
            <source>Valores recolhidos ou a recolher extra-apuração</source>
            <translation>Valores pagados o a pagar fuera de la liquidación</translation>
        </message>
        <message>
            <source>&amp;Apurar</source>
            <translation>&amp;Liquidar</translation>
        </message>
        <message>
            <source>&amp;Imprimir</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>Última apuração</source>
            <translation>Última liquidación</translation>
        </message>
        <message>
            <source>Periodo com Inconsistências</source>
            <translation>Período con Inconsistencias</translation>
        </message>
        <message>
            <source>Visualizar</source>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Clique para Visualizar os Documentos Inconsistentes</source>
            <translation>Haga clic para ver los Documentos Inconsistentes</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Arquivos</source>
            <translation>Archivos</translation>
        </message>
        <message>
            <source>Resultado da Apuração</source>
            <translation>Resultado de la Liquidación</translation>
        </message>
        <message>
            <source>Alterar itens selecionados para</source>
            <translation>Cambiar los ítems seleccionados a</translation>
        </message>
        <message>
            <source>Código Ajuste Doc. Fiscal</source>
            <translation>Código de Ajuste Doc. Fiscal</translation>
        </message>
        <message>
            <source>Código Ajuste Apuração ICMS</source>
            <translation>Código de Ajuste Liquidación ICMS</translation>
        </message>
        <message>
            <source>Desmarcar todas</source>
            <translation>Desmarcar todas</translation>
        </message>
        <message>
            <source>Alterar Crédito Presumido</source>
            <translation>Modificar Crédito Presunto</translation>
        </message>
        <message>
            <source>Alterar Histórico e Código do Ajuste para o Crédito Presumido/Outorgado</source>
            <translation>Modificar Concepto y Código de Ajuste del Crédito Presunto/Otorgado</translation>
        </message>
        <message>
            <source>Documentos Inconsistentes</source>
            <translation>Documentos Inconsistentes</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Bloco EFD</source>
            <translation>Bloque EFD</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Descrição Inconsistência</source>
            <translation>Descripción de la Inconsistencia</translation>
        </message>
        <message>
            <source>Por favor especifique o arquivo antes de continuar.</source>
            <translation>Por favor, especifique el archivo antes de continuar.</translation>
        </message>
        <message>
            <source>Por favor especifique o caminho do arquivo antes de continuar.</source>
            <translation>Por favor, especifique la ruta del archivo antes de continuar.</translation>
        </message>
        <message>
            <source>É necessário informar a empresa!</source>
            <translation>¡Es necesario informar la empresa!</translation>
        </message>
        <message>
            <source>G&amp;erar Arquivo</source>
            <translation>G&amp;enerar Archivo</translation>
        </message>
        <message>
            <source>Gerar &amp;Arquivo</source>
            <translation>Generar &amp;Archivo</translation>
        </message>
        <message>
            <source>Salvar em</source>
            <translation>Guardar en</translation>
        </message>
        <message>
            <source>Escolher o arquivo</source>
            <translation>Elegir el archivo</translation>
        </message>
        <message>
            <source>Última geração</source>
            <translation>Última generación</translation>
        </message>
        <message>
            <source>Atenção! Para gerar o Arquivo %1 é necessário que a Apuração ICMS para este período esteja Fechada! Por favor, verifique!</source>
            <translation>¡Atención! ¡Para generar el Archivo %1 es necesario que la Liquidación ICMS de este período esté Cerrada! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O arquivo &quot;%1&quot; não foi encontrado. A geração não foi registrada.</source>
            <translation>No se encontró el archivo &quot;%1&quot;. La generación no fue registrada.</translation>
        </message>
        <message>
            <source>Não é possível gerar o arquivo EFD. O período possui Notas &quot;Em Digitação&quot; e &quot;Em Processamento&quot; ! Favor verificar as notas com problema, apurar e tentar novamente!</source>
            <translation>No es posible generar el archivo EFD. ¡El período tiene Notas &quot;En Digitación&quot; y &quot;En Procesamiento&quot;! ¡Verifique las notas con problemas, liquide e intente de nuevo!</translation>
        </message>
        <message>
            <source>Não existe arquivo da EFD ICMS/IPI para períodos anteriores a 2009.</source>
            <translation>No existe archivo de la EFD ICMS/IPI para períodos anteriores a 2009.</translation>
        </message>
        <message>
            <source>Encontramos notas em Contingência no período não autorizadas! Deseja continuar?</source>
            <translation>¡Se encontraron notas en Contingencia no autorizadas en el período! ¿Desea continuar?</translation>
        </message>
        <message>
            <source>Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem que ser preechido o campo &quot;Escritório Contabilidade&quot; na aba &quot;Parâmetros&quot;! Por favor, reabra a apuração e verifique!</source>
            <translation>¡Atención! En la versión 007 del EFD es obligatorio informar el email del contador, por eso el campo &quot;Estudio Contable&quot; de la pestaña &quot;Parámetros&quot; debe completarse. ¡Por favor, reabra la liquidación y verifique!</translation>
        </message>
        <message>
            <source>Atenção! Na versão 007 do EFD é obrigatório informar o email do contador! Por favor, verifique o cadastro de entidade do contador informado nos Parâmetros!</source>
            <translation>¡Atención! ¡En la versión 007 del EFD es obligatorio informar el email del contador! ¡Por favor, verifique el registro de entidad del contador informado en Parámetros!</translation>
        </message>
        <message>
            <source>Por Saídas / Débito do Imposto</source>
            <translation>Por Salidas / Débito del Impuesto</translation>
        </message>
        <message>
            <source>Total Débitos</source>
            <translation>Total Débitos</translation>
        </message>
        <message>
            <source>Por Entradas / Crédito do Imposto</source>
            <translation>Por Entradas / Crédito del Impuesto</translation>
        </message>
        <message>
            <source>Total Créditos</source>
            <translation>Total Créditos</translation>
        </message>
        <message>
            <source>Saldo Credor a Transportar</source>
            <translation>Saldo Acreedor a Trasladar</translation>
        </message>
        <message>
            <source>Apuração ICMS e IPI Detalhe - Apuração Parcial</source>
            <translation>Liquidación ICMS e IPI Detalle - Liquidación Parcial</translation>
        </message>
        <message>
            <source>Apuração Principal</source>
            <translation>Liquidación Principal</translation>
        </message>
        <message>
            <source>Débito</source>
            <translation>Débito</translation>
        </message>
        <message>
            <source>Crédito</source>
            <translation>Crédito</translation>
        </message>
        <message>
            <source>Saldo Anterior</source>
            <translation>Saldo Anterior</translation>
        </message>
        <message>
            <source>A Recolher</source>
            <translation>A Pagar</translation>
        </message>
        <message>
            <source>Saldo a Transportar</source>
            <translation>Saldo a Trasladar</translation>
        </message>
        <message>
            <source>Discriminação</source>
            <translation>Discriminación</translation>
        </message>
        <message>
            <source>DIEF - Declaração de Informações Econômico Fiscais</source>
            <translation>DIEF - Declaración de Informaciones Económico Fiscales</translation>
        </message>
        <message>
            <source>Gerar arquivo</source>
            <translation>Generar archivo</translation>
        </message>
        <message>
            <source>Declaração</source>
            <translation>Declaración</translation>
        </message>
        <message>
            <source>Troca de Município da Declaração</source>
            <translation>Cambio de Municipio de la Declaración</translation>
        </message>
        <message>
            <source>Tipo Declaração</source>
            <translation>Tipo de Declaración</translation>
        </message>
        <message>
            <source>Tipo de Tributação do Imposto</source>
            <translation>Tipo de Tributación del Impuesto</translation>
        </message>
        <message>
            <source>Forma de Tributação do Imposto</source>
            <translation>Forma de Tributación del Impuesto</translation>
        </message>
        <message>
            <source>Tipo do Contribuinte</source>
            <translation>Tipo de Contribuyente</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Gera Dados do Ano Anterior</source>
            <translation>Genera Datos del Año Anterior</translation>
        </message>
        <message>
            <source>Estoque</source>
            <translation>Existencias</translation>
        </message>
        <message>
            <source>Inicial</source>
            <translation>Inicial</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Final</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Gasto</translation>
        </message>
        <message>
            <source>Livro de Inventário Estoque no Ano Anterior</source>
            <translation>Libro de Inventario Existencias del Año Anterior</translation>
        </message>
        <message>
            <source>Despesas do Ano Anterior</source>
            <translation>Gastos del Año Anterior</translation>
        </message>
        <message>
            <source>Imposto Devido Mês Referência</source>
            <translation>Impuesto Debido Mes de Referencia</translation>
        </message>
        <message>
            <source>Referência</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Código da Receita</source>
            <translation>Código de Ingreso</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Débito do Imposto</source>
            <translation>Débito del Impuesto</translation>
        </message>
        <message>
            <source>Créditos do Imposto</source>
            <translation>Créditos del Impuesto</translation>
        </message>
        <message>
            <source>Apuração do Imposto</source>
            <translation>Liquidación del Impuesto</translation>
        </message>
        <message>
            <source>Ano Anterior</source>
            <translation>Año Anterior</translation>
        </message>
        <message>
            <source>Anexo III</source>
            <translation>Anexo III</translation>
        </message>
        <message>
            <source>Apuração do ICMS</source>
            <translation>Liquidación del ICMS</translation>
        </message>
        <message>
            <source>Versão: %1</source>
            <translation>Versión: %1</translation>
        </message>
        <message>
            <source>Versão:</source>
            <translation>Versión:</translation>
        </message>
        <message>
            <source>É necessário informar o responsável. Por favor, verifique!</source>
            <translation>Es necesario informar el responsable. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Detalhes Impostos Devidos no Mês Referência</source>
            <translation>Detalles Impuestos Debidos en el Mes de Referencia</translation>
        </message>
        <message>
            <source>Receita</source>
            <translation>Ingreso</translation>
        </message>
        <message>
            <source>Informe o Campo Receita!</source>
            <translation>¡Informe el campo Ingreso!</translation>
        </message>
        <message>
            <source>Resumo no inicio de exercicio</source>
            <translation>Resumen al inicio del ejercicio</translation>
        </message>
        <message>
            <source>Estoque no fim do exercicio</source>
            <translation>Existencias al final del ejercicio</translation>
        </message>
        <message>
            <source>Receita de vendas o serviços</source>
            <translation>Ingresos por ventas o servicios</translation>
        </message>
        <message>
            <source>Declaração de Informações do ICMS e Movimento Econômico</source>
            <translation>Declaración de Informaciones del ICMS y Movimiento Económico</translation>
        </message>
        <message>
            <source>Declaração ICMS</source>
            <translation>Declaración ICMS</translation>
        </message>
        <message>
            <source>Declaração Complementar Anual</source>
            <translation>Declaración Complementaria Anual</translation>
        </message>
        <message>
            <source>Tipo de Declaração</source>
            <translation>Tipo de Declaración</translation>
        </message>
        <message>
            <source>Regime de Apuração</source>
            <translation>Régimen de Liquidación</translation>
        </message>
        <message>
            <source>Declaração de ICMS</source>
            <translation>Declaración de ICMS</translation>
        </message>
        <message>
            <source>Porte Empresa</source>
            <translation>Tamaño de la Empresa</translation>
        </message>
        <message>
            <source>Apuração Consolidada</source>
            <translation>Liquidación Consolidada</translation>
        </message>
        <message>
            <source>Transferência Créditos no Período</source>
            <translation>Transferencia de Créditos en el Período</translation>
        </message>
        <message>
            <source>Tem Créditos Presumidos</source>
            <translation>Tiene Créditos Presuntos</translation>
        </message>
        <message>
            <source>Tem Créditos por Incentivos Fiscais</source>
            <translation>Tiene Créditos por Incentivos Fiscales</translation>
        </message>
        <message>
            <source>Movimento</source>
            <translation>Movimiento</translation>
        </message>
        <message>
            <source>Substituto Tributário</source>
            <translation>Sustituto Tributario</translation>
        </message>
        <message>
            <source>Escrita Contábil</source>
            <translation>Contabilidad</translation>
        </message>
        <message>
            <source>Quantidade de Trabalhadores</source>
            <translation>Cantidad de Trabajadores</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Classe</source>
            <translation>Clase</translation>
        </message>
        <message>
            <source>Nº Acordo</source>
            <translation>N.º Acuerdo</translation>
        </message>
        <message>
            <source>Identificação Regime Especial</source>
            <translation>Identificación Régimen Especial</translation>
        </message>
        <message>
            <source>Código Municipio</source>
            <translation>Código de Municipio</translation>
        </message>
        <message>
            <source>Valor Compra</source>
            <translation>Valor de Compra</translation>
        </message>
        <message>
            <source>Quadro 12</source>
            <translation>Cuadro 12</translation>
        </message>
        <message>
            <source>Quadro 46</source>
            <translation>Cuadro 46</translation>
        </message>
        <message>
            <source>Quadro 47</source>
            <translation>Cuadro 47</translation>
        </message>
        <message>
            <source>Quadro %1</source>
            <translation>Cuadro %1</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Ítem</translation>
        </message>
        <message>
            <source>Contéudo</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Erro no  Processo !</source>
            <translation>¡Error en el Proceso!</translation>
        </message>
        <message>
            <source>Gera arquivo GIA</source>
            <translation>Genera archivo GIA</translation>
        </message>
        <message>
            <source>Gerar o arquivo GIA</source>
            <translation>Generar el archivo GIA</translation>
        </message>
        <message>
            <source>Identificação</source>
            <translation>Identificación</translation>
        </message>
        <message>
            <source>Motivo</source>
            <translation>Motivo</translation>
        </message>
        <message>
            <source>Outras Informações</source>
            <translation>Otras Informaciones</translation>
        </message>
        <message>
            <source>Periodicidade</source>
            <translation>Periodicidad</translation>
        </message>
        <message>
            <source>Caixa Início</source>
            <translation>Caja Inicial</translation>
        </message>
        <message>
            <source>Caixa Final</source>
            <translation>Caja Final</translation>
        </message>
        <message>
            <source>No. Funcionários Início</source>
            <translation>N.º Empleados al Inicio</translation>
        </message>
        <message>
            <source>No. Funcionários Final</source>
            <translation>N.º Empleados al Final</translation>
        </message>
        <message>
            <source>Tipo Contabilista</source>
            <translation>Tipo de Contable</translation>
        </message>
        <message>
            <source>Movimentação Período</source>
            <translation>Movimiento del Período</translation>
        </message>
        <message>
            <source>Movimentação Exercício</source>
            <translation>Movimiento del Ejercicio</translation>
        </message>
        <message>
            <source>Retificadora</source>
            <translation>Rectificativa</translation>
        </message>
        <message>
            <source>Tipo GIA Substituta</source>
            <translation>Tipo GIA Sustituta</translation>
        </message>
        <message>
            <source>Tipo GIA Substituida</source>
            <translation>Tipo GIA Sustituida</translation>
        </message>
        <message>
            <source>Forma Entr. Substituida</source>
            <translation>Forma Entr. Sustituida</translation>
        </message>
        <message>
            <source>Justif. Código</source>
            <translation>Justif. Código</translation>
        </message>
        <message>
            <source>Substituida</source>
            <translation>Sustituida</translation>
        </message>
        <message>
            <source>Mês Inicial</source>
            <translation>Mes Inicial</translation>
        </message>
        <message>
            <source>Mês Final</source>
            <translation>Mes Final</translation>
        </message>
        <message>
            <source>Mudança</source>
            <translation>Cambio</translation>
        </message>
        <message>
            <source>Mês inválido!</source>
            <translation>¡Mes inválido!</translation>
        </message>
        <message>
            <source>O mês inicial da GIA substituída não pode ser maior que o mês final.</source>
            <translation>El mes inicial de la GIA sustituida no puede ser mayor que el mes final.</translation>
        </message>
        <message>
            <source>PGVAT Versão 1.0.0.2</source>
            <translation>PGVAT Versión 1.0.0.2</translation>
        </message>
        <message>
            <source>Finalidade do Arquivo</source>
            <translation>Finalidad del Archivo</translation>
        </message>
        <message>
            <source>Remessa do Arquivo Original</source>
            <translation>Envío del Archivo Original</translation>
        </message>
        <message>
            <source>Remessa do Arquivo Substituto</source>
            <translation>Envío del Archivo Sustituto</translation>
        </message>
        <message>
            <source>Gera o arquivo</source>
            <translation>Genera el archivo</translation>
        </message>
        <message>
            <source>&amp;Inconsistência</source>
            <translation>&amp;Inconsistencia</translation>
        </message>
        <message>
            <source>Tipo 54, 75</source>
            <translation>Tipo 54, 75</translation>
        </message>
        <message>
            <source>Tipo 74</source>
            <translation>Tipo 74</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Fecha Base</translation>
        </message>
        <message>
            <source>Tipo 88 GRF</source>
            <translation>Tipo 88 GRF</translation>
        </message>
        <message>
            <source>Código Operação</source>
            <translation>Código de Operación</translation>
        </message>
        <message>
            <source>Gerar Arquivos</source>
            <translation>Generar Archivos</translation>
        </message>
        <message>
            <source>Ambos</source>
            <translation>Ambos</translation>
        </message>
        <message>
            <source>Finalidade</source>
            <translation>Finalidad</translation>
        </message>
        <message>
            <source>Arquivo de Inconsistência do Registro54 não encontrado!</source>
            <translation>¡Archivo de Inconsistencias del Registro54 no encontrado!</translation>
        </message>
        <message>
            <source>Arquivo de Inconsistência do Registro71 não encontrado!</source>
            <translation>¡Archivo de Inconsistencias del Registro71 no encontrado!</translation>
        </message>
        <message>
            <source>Gerar Bloco H - Inventário Físico</source>
            <translation>Generar Bloque H - Inventario Físico</translation>
        </message>
        <message>
            <source>Editar Itens do Inventário - RegistroH010</source>
            <translation>Editar Ítems del Inventario - RegistroH010</translation>
        </message>
        <message>
            <source>Não incluir Itens Inativos</source>
            <translation>No incluir Ítems Inactivos</translation>
        </message>
        <message>
            <source>Valor Unitário Baseado em</source>
            <translation>Valor Unitario Basado en</translation>
        </message>
        <message>
            <source>Custo do Produto</source>
            <translation>Costo del Producto</translation>
        </message>
        <message>
            <source>Custo Médio Ponderado</source>
            <translation>Costo Medio Ponderado</translation>
        </message>
        <message>
            <source>Tabela Preço Estoque</source>
            <translation>Tabla de Precios de Existencias</translation>
        </message>
        <message>
            <source>Última Entrada</source>
            <translation>Última Entrada</translation>
        </message>
        <message>
            <source>Opção de Inclusão</source>
            <translation>Opción de Inclusión</translation>
        </message>
        <message>
            <source>Valores do Sistema</source>
            <translation>Valores del Sistema</translation>
        </message>
        <message>
            <source>Último Processamento</source>
            <translation>Último Procesamiento</translation>
        </message>
        <message>
            <source>Vazio</source>
            <translation>Vacío</translation>
        </message>
        <message>
            <source>Tabela Preço</source>
            <translation>Tabla de Precios</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Cuenta Contable</translation>
        </message>
        <message>
            <source>Registro H010 - Itens do Inventário</source>
            <translation>Registro H010 - Ítems del Inventario</translation>
        </message>
        <message>
            <source>Inclui Item</source>
            <translation>Agrega Ítem</translation>
        </message>
        <message>
            <source>Exclui Item</source>
            <translation>Elimina Ítem</translation>
        </message>
        <message>
            <source>Total Item</source>
            <translation>Total Ítem</translation>
        </message>
        <message>
            <source>Descrição Item</source>
            <translation>Descripción del Ítem</translation>
        </message>
        <message>
            <source>Tipo Estoque</source>
            <translation>Tipo de Existencias</translation>
        </message>
        <message>
            <source>Entidade Terceiro</source>
            <translation>Entidad Tercero</translation>
        </message>
        <message>
            <source>Unid</source>
            <translation>Unid</translation>
        </message>
        <message>
            <source>Qtde</source>
            <translation>Cant</translation>
        </message>
        <message>
            <source>Adiciona</source>
            <translation>Agrega</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Tabela de Preço não cadastrada ou está cancelada!</source>
            <translation>¡Tabla de Precios no registrada o anulada!</translation>
        </message>
        <message>
            <source>Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por favor, verifique!</source>
            <translation>¡Cuenta Contable inexistente, inactiva o que no pertenece a la empresa seleccionada! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>¿Desea eliminar el registro?</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Copiar informações técnicas</source>
            <translation>Copiar información técnica</translation>
        </message>
        <message>
            <source>Erro desconhecido.</source>
            <translation>Error desconocido.</translation>
        </message>
        <message>
            <source>Nenhuma impressora disponível para imprimir o relatório.</source>
            <translation>No hay ninguna impresora disponible para imprimir el informe.</translation>
        </message>
        <message>
            <source>Inconsistências Contábeis</source>
            <translation>Inconsistencias Contables</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Bloco SPED</source>
            <translation>Bloque SPED</translation>
        </message>
        <message>
            <source>Nota Fiscal de Saída</source>
            <translation>Nota Fiscal de Salida</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Fecha de Emisión</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Situação NFe</source>
            <translation>Situación NFe</translation>
        </message>
        <message>
            <source>Forma Emissão</source>
            <translation>Forma de Emisión</translation>
        </message>
        <message>
            <source>Nota Fiscal de Entrada</source>
            <translation>Nota Fiscal de Entrada</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Fecha de Entrada</translation>
        </message>
        <message>
            <source>Código Município</source>
            <translation>Código de Municipio</translation>
        </message>
        <message>
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <source>Sufarma</source>
            <translation>Sufarma</translation>
        </message>
        <message>
            <source>Validade</source>
            <translation>Validez</translation>
        </message>
        <message>
            <source>Simples Nac.</source>
            <translation>Simples Nac.</translation>
        </message>
        <message>
            <source>Consumidor Final</source>
            <translation>Consumidor Final</translation>
        </message>
        <message>
            <source>Dados Bem</source>
            <translation>Datos del Bien</translation>
        </message>
        <message>
            <source>Código Bem</source>
            <translation>Código del Bien</translation>
        </message>
        <message>
            <source>Código Categoria</source>
            <translation>Código de Categoría</translation>
        </message>
        <message>
            <source>Descrição Categoria</source>
            <translation>Descripción de la Categoría</translation>
        </message>
        <message>
            <source>Produto</source>
            <translation>Producto</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Unitário</source>
            <translation>Unitario</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Descuento</translation>
        </message>
        <message>
            <source>Desp. Acessorias</source>
            <translation>Gastos Accesorios</translation>
        </message>
        <message>
            <source>Total Produtos</source>
            <translation>Total Productos</translation>
        </message>
        <message>
            <source>Base Cálculo</source>
            <translation>Base de Cálculo</translation>
        </message>
        <message>
            <source>Alíquota</source>
            <translation>Alícuota</translation>
        </message>
        <message>
            <source>Redução</source>
            <translation>Reducción</translation>
        </message>
        <message>
            <source>Valor Imposto</source>
            <translation>Valor del Impuesto</translation>
        </message>
        <message>
            <source>Valor Desoneração</source>
            <translation>Valor de Exoneración</translation>
        </message>
        <message>
            <source>Estorno Débito Indevido</source>
            <translation>Reversión de Débito Indebido</translation>
        </message>
        <message>
            <source>Diferencial</source>
            <translation>Diferencial</translation>
        </message>
        <message>
            <source>Alíquota Interna</source>
            <translation>Alícuota Interna</translation>
        </message>
        <message>
            <source>Alíquota ICMS</source>
            <translation>Alícuota ICMS</translation>
        </message>
        <message>
            <source>Valor Remetente</source>
            <translation>Valor Remitente</translation>
        </message>
        <message>
            <source>Valor Destinatário</source>
            <translation>Valor Destinatario</translation>
        </message>
        <message>
            <source>Fundo Combate Pobreza</source>
            <translation>Fondo de Combate a la Pobreza</translation>
        </message>
        <message>
            <source>Participante</source>
            <translation>Participante</translation>
        </message>
        <message>
            <source>Outros Débitos - ICMS</source>
            <translation>Otros Débitos - ICMS</translation>
        </message>
        <message>
            <source>Estorno de Créditos - ICMS</source>
            <translation>Reversión de Créditos - ICMS</translation>
        </message>
        <message>
            <source>Outros Créditos - ICMS</source>
            <translation>Otros Créditos - ICMS</translation>
        </message>
        <message>
            <source>Estorno de Débitos - ICMS</source>
            <translation>Reversión de Débitos - ICMS</translation>
        </message>
        <message>
            <source>Deduções - ICMS</source>
            <translation>Deducciones - ICMS</translation>
        </message>
        <message>
            <source>Valores recolhidos ou a recolher extra-apuração - ICMS</source>
            <translation>Valores pagados o a pagar fuera de la liquidación - ICMS</translation>
        </message>
        <message>
            <source>Outros Débitos - IPI</source>
            <translation>Otros Débitos - IPI</translation>
        </message>
        <message>
            <source>Estorno de Créditos - IPI</source>
            <translation>Reversión de Créditos - IPI</translation>
        </message>
        <message>
            <source>Outros Créditos - ICMS IPI</source>
            <translation>Otros Créditos - ICMS IPI</translation>
        </message>
        <message>
            <source>Estorno de Débitos - IPI</source>
            <translation>Reversión de Débitos - IPI</translation>
        </message>
        <message>
            <source>Deduções - IPI</source>
            <translation>Deducciones - IPI</translation>
        </message>
        <message>
            <source>Outros Débitos - ICMS ST</source>
            <translation>Otros Débitos - ICMS ST</translation>
        </message>
        <message>
            <source>Estorno de Créditos - ICMS ST</source>
            <translation>Reversión de Créditos - ICMS ST</translation>
        </message>
        <message>
            <source>Outros Créditos - ICMS ST</source>
            <translation>Otros Créditos - ICMS ST</translation>
        </message>
        <message>
            <source>Estorno de Débitos - ICMS ST</source>
            <translation>Reversión de Débitos - ICMS ST</translation>
        </message>
        <message>
            <source>Deduções - ICMS ST</source>
            <translation>Deducciones - ICMS ST</translation>
        </message>
        <message>
            <source>Outros Débitos - DIFAL</source>
            <translation>Otros Débitos - DIFAL</translation>
        </message>
        <message>
            <source>Estorno de Créditos - DIFAL</source>
            <translation>Reversión de Créditos - DIFAL</translation>
        </message>
        <message>
            <source>Outros Créditos - DIFAL</source>
            <translation>Otros Créditos - DIFAL</translation>
        </message>
        <message>
            <source>Estorno de Débitos - DIFAL</source>
            <translation>Reversión de Débitos - DIFAL</translation>
        </message>
        <message>
            <source>Deduções - DIFAL</source>
            <translation>Deducciones - DIFAL</translation>
        </message>
        <message>
            <source>Outros Débitos - FCP</source>
            <translation>Otros Débitos - FCP</translation>
        </message>
        <message>
            <source>Estorno de Créditos - FCP</source>
            <translation>Reversión de Créditos - FCP</translation>
        </message>
        <message>
            <source>Outros Créditos - FCP</source>
            <translation>Otros Créditos - FCP</translation>
        </message>
        <message>
            <source>Estorno de Débitos - FCP</source>
            <translation>Reversión de Débitos - FCP</translation>
        </message>
        <message>
            <source>Deduções - FCP</source>
            <translation>Deducciones - FCP</translation>
        </message>
        <message>
            <source>Código Histórico %1 inválido ou não cadastrado.</source>
            <translation>Código de Concepto %1 inválido o no registrado.</translation>
        </message>
        <message>
            <source>Atenção! O Código Ajuste Doc. Fiscal deve ser informado.</source>
            <translation>¡Atención! Debe informarse el Código de Ajuste Doc. Fiscal.</translation>
        </message>
        <message>
            <source>Atenção! O Código Ajuste Apuração ICMS deve ser informado.</source>
            <translation>¡Atención! Debe informarse el Código de Ajuste Liquidación ICMS.</translation>
        </message>
        <message>
            <source>Atenção! O Código do Histórico deve ser informado.</source>
            <translation>¡Atención! Debe informarse el Código del Concepto.</translation>
        </message>
        <message>
            <source>Não foi selecionado Notas Saídas.</source>
            <translation>No se seleccionaron Notas de Salida.</translation>
        </message>
        <message>
            <source>Não foi selecionado Notas Entradas.</source>
            <translation>No se seleccionaron Notas de Entrada.</translation>
        </message>
        <message>
            <source>A geração do arquivo %1 na versão %2 não está disponível nesta versão do sistema.</source>
            <translation>La generación del archivo %1 en la versión %2 no está disponible en esta versión del sistema.</translation>
        </message>
        <message>
            <source>A geração do arquivo %1 não está disponível nesta versão do sistema.</source>
            <translation>La generación del archivo %1 no está disponible en esta versión del sistema.</translation>
        </message>
        <message>
            <source>Atenção! Para gerar o Arquivo EFD com a opção &quot;Gera Bloco K&quot; ativo é necessário que as Ordens de Produção do Período da Apuração estejam Fechadas!</source>
            <translation>¡Atención! ¡Para generar el Archivo EFD con la opción &quot;Genera Bloque K&quot; activa es necesario que las Órdenes de Producción del Período de la Liquidación estén Cerradas!</translation>
        </message>
        <message>
            <source>e mais ...</source>
            <translation>y más ...</translation>
        </message>
        <message>
            <source>O caminho &quot;%1&quot; é uma pasta. Por favor, informe também o nome do arquivo.</source>
            <translation>La ruta &quot;%1&quot; es una carpeta. Por favor, informe también el nombre del archivo.</translation>
        </message>
        <message>
            <source>A pasta &quot;%1&quot; não existe. Por favor, escolha uma pasta existente para o arquivo.</source>
            <translation>La carpeta &quot;%1&quot; no existe. Por favor, elija una carpeta existente para el archivo.</translation>
        </message>
        <message>
            <source>Campos não foram preenchidos.(Tipo)</source>
            <translation>Hay campos sin completar.(Tipo)</translation>
        </message>
        <message>
            <source>Campos não foram preenchidos.(Detalhe)</source>
            <translation>Hay campos sin completar.(Detalle)</translation>
        </message>
        <message>
            <source>Código da empresa é obrigatório</source>
            <translation>El código de la empresa es obligatorio</translation>
        </message>
        <message>
            <source>Id da Apuração é obrigatório</source>
            <translation>El Id de la Liquidación es obligatorio</translation>
        </message>
        <message>
            <source>Apuração já está fechada.</source>
            <translation>La liquidación ya está cerrada.</translation>
        </message>
        <message>
            <source>Descrição Fundamentação Legal</source>
            <translation>Descripción del Fundamento Legal</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Código é obrigatório.</source>
            <translation>El código es obligatorio.</translation>
        </message>
        <message>
            <source>O campo Código Ajuste deve ser preenchido!</source>
            <translation>¡El campo Código de Ajuste debe completarse!</translation>
        </message>
        <message>
            <source>Já existe uma apuração parcial com esse Código do Histórico!, Código:%1, Histórico: %2</source>
            <translation>¡Ya existe una liquidación parcial con ese Código de Concepto!, Código: %1, Concepto: %2</translation>
        </message>
        <message>
            <source>Número do Livro deve ser informado.</source>
            <translation>Debe informarse el Número del Libro.</translation>
        </message>
        <message>
            <source>Número do Livro deve ser maior que 0 (zero).</source>
            <translation>El Número del Libro debe ser mayor que 0 (cero).</translation>
        </message>
        <message>
            <source>Número da Folha deve ser informada.</source>
            <translation>Debe informarse el Número de Hoja.</translation>
        </message>
        <message>
            <source>Número da Folha deve ser maior que 1 (um).</source>
            <translation>El Número de Hoja debe ser mayor que 1 (uno).</translation>
        </message>
        <message>
            <source>Data da Impressão deve ser informada.</source>
            <translation>Debe informarse la Fecha de Impresión.</translation>
        </message>
        <message>
            <source>Informe um relatório para imprimir.</source>
            <translation>Elija un informe para imprimir.</translation>
        </message>
        <message>
            <source>Configuração &quot;%1&quot; não informada: &quot;%2&quot; não é um número válido.</source>
            <translation>Configuración &quot;%1&quot; no informada: &quot;%2&quot; no es un número válido.</translation>
        </message>
        <message>
            <source>OPs: %1</source>
            <translation>OP: %1</translation>
        </message>
        <message>
            <source>Sintegra</source>
            <translation>Sintegra</translation>
        </message>
        <message>
            <source>Informe a Data Base do inventário para gerar o registro Tipo 74.</source>
            <translation>Informe la Fecha Base del inventario para generar el registro Tipo 74.</translation>
        </message>
        <message>
            <source>Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado!</source>
            <translation>¡No existe Configuración del Ejercicio registrada para el Año del período seleccionado!</translation>
        </message>
        <message>
            <source>O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?</source>
            <translation>¡El archivo fue generado con algunas Inconsistencias! ¿Desea verlas?</translation>
        </message>
        <message>
            <source>Erro ao tentar gerar o arquivo!</source>
            <translation>¡Error al intentar generar el archivo!</translation>
        </message>
        <message>
            <source>Processamento Concluído!</source>
            <translation>¡Procesamiento Concluido!</translation>
        </message>
        <message>
            <source>Informe a Tabela de Preço para o Valor Unitário Baseado em &quot;Tabela Preço Estoque&quot;!</source>
            <translation>¡Informe la Tabla de Precios para el Valor Unitario Basado en &quot;Tabla de Precios de Existencias&quot;!</translation>
        </message>
        <message>
            <source>O inventário da Data Base %1 não tem valor total maior que zero: o Bloco H será gerado sem inventário. Deseja continuar?</source>
            <translation>El inventario de la Fecha Base %1 no tiene valor total mayor que cero: el Bloque H se generará sin inventario. ¿Desea continuar?</translation>
        </message>
        <message>
            <source>A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta Empresa e Período. Deseja Continuar?</source>
            <translation>La Opción de Inclusión elegida BORRARÁ los datos del Último Procesamiento hecho para esta Empresa y Período. ¿Desea Continuar?</translation>
        </message>
        <message>
            <source>A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito para esta Empresa e Período. Deseja Continuar?</source>
            <translation>La Opción de Inclusión elegida traerá los datos del Último Procesamiento hecho para esta Empresa y Período. ¿Desea Continuar?</translation>
        </message>
        <message>
            <source>A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento feito para esta Empresa e Período, com os Valores do Sistema. Deseja Continuar?</source>
            <translation>La Opción de Inclusión elegida sobrescribirá los Valores del Último Procesamiento hecho para esta Empresa y Período con los Valores del Sistema. ¿Desea Continuar?</translation>
        </message>
        <message>
            <source>Código de Obrigação e Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.</source>
            <translation>¡Código de Obligación y Código de Ingreso del Difal no informados en los Parámetros de Libros Fiscales! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código de Obrigação para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.</source>
            <translation>¡Código de Obligación del Difal no informado en los Parámetros de Libros Fiscales! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.</source>
            <translation>¡Código de Ingreso del Difal no informado en los Parámetros de Libros Fiscales! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor informe o Código Obrigação para o %1</source>
            <translation>¡Operación no permitida! Por favor, informe el Código de Obligación para el %1</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor informe o Código Receita para o %1</source>
            <translation>¡Operación no permitida! Por favor, informe el Código de Ingreso para el %1</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o %1</source>
            <translation>¡Operación no permitida! Por favor, informe la Fecha de Vencimiento del pago para el %1</translation>
        </message>
        <message>
            <source>ICMS Próprio.</source>
            <translation>ICMS Propio.</translation>
        </message>
        <message>
            <source>Apuração %1 não é uma apuração parcial.</source>
            <translation>La liquidación %1 no es una liquidación parcial.</translation>
        </message>
        <message>
            <source>Data inválida no período da apuração! Por favor, verifique!</source>
            <translation>¡Fecha inválida en el período de la liquidación! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!</source>
            <translation>¡Período Inválido! ¡Fecha Inicial mayor que la Fecha Final! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Existem apurações no período informado, Verifique!</source>
            <translation>Existen liquidaciones en el período informado. ¡Verifique!</translation>
        </message>
        <message>
            <source>Usuário sem permissão de acesso à empresa %1! Por favor, verifique!</source>
            <translation>¡Usuario sin permiso de acceso a la empresa %1! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>A Classificação Estabecimento não foi informada. Por favor verifique!</source>
            <translation>No se informó la Clasificación del Establecimiento. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!</source>
            <translation>Estudio Contable no registrado como proveedor. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>É obrigatório informar o crc do contador! Verifique!</source>
            <translation>¡Es obligatorio informar el CRC del contador! ¡Verifique!</translation>
        </message>
        <message>
            <source>Inserir</source>
            <translation>Insertar</translation>
        </message>
        <message>
            <source>Gravar</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Não existe SubItem para ressarcimento!</source>
            <translation>¡No existe Subítem para resarcimiento!</translation>
        </message>
        <message>
            <source>É obrigatório preencher o Documento Arrecadação ou o Número do Processo. Por Favor, Verifique!</source>
            <translation>Es obligatorio completar el Documento de Recaudación o el Número de Proceso. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>É obrigatório informar uma descrição!</source>
            <translation>¡Es obligatorio informar una descripción!</translation>
        </message>
        <message>
            <source>O Número do Documento é obrigatório e/ou não pode ser zero.</source>
            <translation>El Número del Documento es obligatorio y/o no puede ser cero.</translation>
        </message>
        <message>
            <source>Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!</source>
            <translation>Atención. Es obligatorio informar el Modelo del documento. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!</source>
            <translation>Es obligatorio informar el Emisor/Destinatario. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>É obrigatório informar a Data de Emissão. Por Favor, Verifique!</source>
            <translation>Es obligatorio informar la Fecha de Emisión. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>O Valor não pode ser zero ou negativo, Por favor, Verifique!</source>
            <translation>El Valor no puede ser cero ni negativo. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>A Soma dos Itens (R$%1) Não pode ser maior do que o Valor do Ajuste (R$%2)</source>
            <translation>La Suma de los Ítems (R$%1) no puede ser mayor que el Valor del Ajuste (R$%2)</translation>
        </message>
        <message>
            <source>Existem itens sem Valor de Ajuste. Por Favor, Verifique!</source>
            <translation>Existen ítems sin Valor de Ajuste. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Atenção! O Histórico &quot;%1&quot; Não é do tipo &quot;Débito&quot;.</source>
            <translation>¡Atención! El Concepto &quot;%1&quot; no es del tipo &quot;Débito&quot;.</translation>
        </message>
        <message>
            <source>Atenção! O Histórico &quot;%1&quot; Não pode ser do tipo &quot;Estorno&quot;.</source>
            <translation>¡Atención! El Concepto &quot;%1&quot; no puede ser del tipo &quot;Reversión&quot;.</translation>
        </message>
        <message>
            <source>O Histórico da Devoluções de Saída deve ser informado.</source>
            <translation>Debe informarse el Concepto de las Devoluciones de Salida.</translation>
        </message>
        <message>
            <source>Pesquisar (F3)</source>
            <translation>Buscar (F3)</translation>
        </message>
        <message>
            <source>Nenhum registro para o período.</source>
            <translation>Ningún registro para el período.</translation>
        </message>
        <message>
            <source>Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique!</source>
            <translation>¡Atención! ¡Para Liquidar el ICMS es necesario reabrir la Liquidación! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique!</source>
            <translation>¡Atención! ¡Para Liquidar el ICMS es necesario reabrir la Liquidación! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Operação não permitida! Existem períodos anteriores em aberto.</source>
            <translation>¡Operación no permitida! Existen períodos anteriores abiertos.</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor apure o período antes de fechá-lo.</source>
            <translation>¡Operación no permitida! Por favor, liquide el período antes de cerrarlo.</translation>
        </message>
        <message>
            <source>Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores fechados após a apuração atual.</source>
            <translation>¡Operación no permitida! Por favor, liquide de nuevo el período, pues existen asientos anteriores cerrados después de la liquidación actual.</translation>
        </message>
        <message>
            <source>Operação não permitida! A apuração já está fechada.</source>
            <translation>¡Operación no permitida! La liquidación ya está cerrada.</translation>
        </message>
        <message>
            <source>Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012.</source>
            <translation>¡Operación no permitida! Solo es posible reabrir liquidaciones a partir del año 2012.</translation>
        </message>
        <message>
            <source>Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.</source>
            <translation>¡Operación no permitida! Existen períodos de liquidación posteriores al actual ya cerrados.</translation>
        </message>
        <message>
            <source>Deseja mesmo limpar os campos &quot;Código Ajuste Doc. Fiscal&quot;, &quot;Código Ajuste Apuração ICMS&quot; e &quot;Histórico&quot; do Credito Presumido ou Outorgado para as linhas selecionadas?</source>
            <translation>¿Desea realmente limpiar los campos &quot;Código de Ajuste Doc. Fiscal&quot;, &quot;Código de Ajuste Liquidación ICMS&quot; y &quot;Concepto&quot; del Crédito Presunto u Otorgado de las líneas seleccionadas?</translation>
        </message>
        <message>
            <source>Calendário</source>
            <translation>Calendario</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Marcar todas</translation>
        </message>
        <message>
            <source>Inverter</source>
            <translation>Invertir</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>de %1</source>
            <translation>de %1</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Escrituração Fiscal Digital - V. %1</source>
            <translation>Escrituración Fiscal Digital - V. %1</translation>
        </message>
        <message>
            <source>Escrituração Fiscal Digital - V. 2.0.3</source>
            <translation>Escrituración Fiscal Digital - V. 2.0.3</translation>
        </message>
        <message>
            <source>Escrituração Fiscal Digital  - V. 2.0.2</source>
            <translation>Escrituración Fiscal Digital  - V. 2.0.2</translation>
        </message>
        <message>
            <source>Selecionar Itens do Inventário - RegistroH010</source>
            <translation>Seleccionar Ítems del Inventario - RegistroH010</translation>
        </message>
        <message>
            <source>Marcar Todos</source>
            <translation>Marcar Todos</translation>
        </message>
        <message>
            <source>Nenhum</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Seleccionar Todos</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Desmarcar Todos</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invertir Selección</translation>
        </message>
        <message>
            <source>Todos</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Empresa (%1) não cadastrada!</source>
            <translation>¡Empresa (%1) no registrada!</translation>
        </message>
        <message>
            <source>Empresa (%1) possui CNPJ diferente da empresa do arquivo! Gere um arquivo para cada estabelecimento.</source>
            <translation>¡La empresa (%1) tiene un CNPJ distinto del de la empresa del archivo! Genere un archivo para cada establecimiento.</translation>
        </message>
        <message>
            <source>Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão anterior</source>
            <translation>Período no permitido en esta versión. Para fechas hasta el 31/12/2010 utilice la versión anterior</translation>
        </message>
        <message>
            <source>Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a versão anterior (2.0.3)</source>
            <translation>Período no permitido en esta versión. Para fechas posteriores al 31/12/2011 utilice la versión anterior (2.0.3)</translation>
        </message>
        <message>
            <source>Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar a nova versão</source>
            <translation>Período no permitido en esta versión. Para fechas a partir del 01/01/2011 utilice la nueva versión</translation>
        </message>
        <message>
            <source>Pesquisa Empresa (F3)</source>
            <translation>Buscar Empresa (F3)</translation>
        </message>
        <message>
            <source>Salvar Arquivo Como (F3)</source>
            <translation>Guardar Archivo Como (F3)</translation>
        </message>
        <message>
            <source>Pesquisa Empresa</source>
            <translation>Buscar Empresa</translation>
        </message>
        <message>
            <source>Salvar Arquivo Como</source>
            <translation>Guardar Archivo Como</translation>
        </message>
        <message>
            <source>&lt;Todos&gt;</source>
            <translation>&lt;Todos&gt;</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Mês</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>Registro de Apuração do ICMS</source>
            <translation>Registro de Liquidación del ICMS</translation>
        </message>
        <message>
            <source>Registro de Apuração do IPI</source>
            <translation>Registro de Liquidación del IPI</translation>
        </message>
        <message>
            <source>1 - MicroEmpresa</source>
            <translation>1 - Microempresa</translation>
        </message>
        <message>
            <source>2 - Empresa de Pequeno Porte</source>
            <translation>2 - Pequeña Empresa</translation>
        </message>
        <message>
            <source>3 - Normal</source>
            <translation>3 - Normal</translation>
        </message>
        <message>
            <source>9 - Produtor Primário</source>
            <translation>9 - Productor Primario</translation>
        </message>
        <message>
            <source>1 - Não é Apuração Consolidada</source>
            <translation>1 - No es Liquidación Consolidada</translation>
        </message>
        <message>
            <source>2- É Estabelecimento Consolidador</source>
            <translation>2- Es Establecimiento Consolidador</translation>
        </message>
        <message>
            <source>3 - Estabelecimento Consolidado</source>
            <translation>3 - Establecimiento Consolidado</translation>
        </message>
        <message>
            <source>1 - Não Transferiu nem Recebeu Créditos</source>
            <translation>1 - No Transfirió ni Recibió Créditos</translation>
        </message>
        <message>
            <source>2- Transferiu Créditos</source>
            <translation>2- Transfirió Créditos</translation>
        </message>
        <message>
            <source>3 -Recebeu Créditos</source>
            <translation>3 -Recibió Créditos</translation>
        </message>
        <message>
            <source>4 -Transferiu e Recebeu Créditos</source>
            <translation>4 -Transfirió y Recibió Créditos</translation>
        </message>
        <message>
            <source>1 - Sim</source>
            <translation>1 - Sí</translation>
        </message>
        <message>
            <source>2- Não</source>
            <translation>2- No</translation>
        </message>
        <message>
            <source>3 -Informação Desnecessária</source>
            <translation>3 -Información Innecesaria</translation>
        </message>
        <message>
            <source>1- Sem Movimento e Sem Saldos</source>
            <translation>1- Sin Movimiento y Sin Saldos</translation>
        </message>
        <message>
            <source>2- Sem Movimento e Com Saldos</source>
            <translation>2- Sin Movimiento y Con Saldos</translation>
        </message>
        <message>
            <source>3- Com Movimento</source>
            <translation>3- Con Movimiento</translation>
        </message>
        <message>
            <source>3 -Substituto Solidário</source>
            <translation>3 -Sustituto Solidario</translation>
        </message>
        <message>
            <source>1 - Sim é Estabelecimento Principal</source>
            <translation>1 - Sí, es Establecimiento Principal</translation>
        </message>
        <message>
            <source>3 -Sim, dados informados no Estabelecimento Principal</source>
            <translation>3 -Sí, datos informados en el Establecimiento Principal</translation>
        </message>
        <message>
            <source>1 - Normal</source>
            <translation>1 - Normal</translation>
        </message>
        <message>
            <source>2 - Encerramento de Atividades</source>
            <translation>2 - Cese de Actividades</translation>
        </message>
        <message>
            <source>3 - Saída do Regime de Estimativa Fiscal</source>
            <translation>3 - Salida del Régimen de Estimación Fiscal</translation>
        </message>
        <message>
            <source>2 - Normal</source>
            <translation>2 - Normal</translation>
        </message>
        <message>
            <source>3 - Estimativa Fiscal</source>
            <translation>3 - Estimación Fiscal</translation>
        </message>
        <message>
            <source>7 - Bares, Restaurantes e Similares</source>
            <translation>7 - Bares, Restaurantes y Similares</translation>
        </message>
        <message>
            <source>9 - Produtor Primário (Se o Declarante tiver inscrição no CPP)</source>
            <translation>9 - Productor Primario (si el Declarante tiene inscripción en el CPP)</translation>
        </message>
        <message>
            <source>Registro de Apuração do ICMS ST</source>
            <translation>Registro de Liquidación del ICMS ST</translation>
        </message>
        <message>
            <source>Registro de Apuração do DIFAL</source>
            <translation>Registro de Liquidación del DIFAL</translation>
        </message>
        <message>
            <source>Detalhes %1</source>
            <translation>Detalles %1</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Ressarcimento/Compensação</source>
            <translation>Resarcimiento/Compensación</translation>
        </message>
        <message>
            <source>1 - Interestaduais - Somente Operações Sujeitas ao Regime de Substituição Tributária.</source>
            <translation>1 - Interestatales - Solo Operaciones Sujetas al Régimen de Sustitución Tributaria.</translation>
        </message>
        <message>
            <source>2 - Interestaduais - Operações com ou sem Substituição Tributária.</source>
            <translation>2 - Interestatales - Operaciones con o sin Sustitución Tributaria.</translation>
        </message>
        <message>
            <source>3 - Totalidade das Operações do Informante</source>
            <translation>3 - Totalidad de las Operaciones del Informante</translation>
        </message>
        <message>
            <source>&quot;%1&quot; não é uma data válida para o campo &quot;Data Base&quot;. Digite a data como dd/mm/aaaa.</source>
            <translation>&quot;%1&quot; no es una fecha válida para el campo &quot;Fecha Base&quot;. Escriba la fecha como dd/mm/aaaa.</translation>
        </message>
    </context>
</TS>
