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
</translation>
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
</TS>
