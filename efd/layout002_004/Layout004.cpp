/*
 * Builds the layout "004" as a plain value: field table, query folders, window texts, company-list
 * messages, run checks, report sections and blocks. Layout 003 patches the returned value, and 002
 * patches 003 in turn. Those patches pick checks and report sections by query name and blocks by
 * their letter, so a query renamed here no longer matches the removal written there.
 */
#include "Layout004.h"

#include "Bloco0EFD004.h"
#include "Bloco1EFD004.h"
#include "BlocoCEFD004.h"
#include "BlocoDEFD004.h"
#include "BlocoEEFD004.h"
#include "BlocoGEFD004.h"
#include "BlocoHEFD004.h"

#include <efd/export/EstadoExportacao.h>

namespace efd {

QString pastaSql004()
{
    return QStringLiteral(":/efd/layout002_004/sql004");
}

namespace {

// Fills the query, dialog, message and stage; the other members keep their defaults. That is why
// Q_Registro0100 gets its withoutRow after the list, and why Q_ValidaRegistroC400, which carries a
// key and a column, is written with braces instead.
RunCheck recusa(const char* query, RunCheck::Dialog dialog, const QString& message, RunCheck::Stage stage)
{
    RunCheck c;
    c.query = QString::fromLatin1(query);
    c.dialog = dialog;
    c.message = message;
    c.stage = stage;
    return c;
}

} // namespace

LayoutDef layout004()
{
    LayoutDef l;
    l.codVer = QStringLiteral("004");
    l.scope = LayoutDef::Scope::List;
    l.fields = FieldTable::load(QStringLiteral(":/efd/layout002_004/campos004.txt"));
    // Its own queries first; the few statements it shares with the invoice-view
    // layouts (the state-registration staging, the report's sections, 0001, E500)
    // come from 017's folder.
    l.sqlFolders = {pastaSql004(), QStringLiteral(":/efd/layout014_017/sql017")};
    // The window drops the first letter of this for its object name, here F_ExportacaoEFD203.
    l.windowClass = QStringLiteral("TF_ExportacaoEFD203");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.3");
    // Layout 003 takes ChaveSerieEcf out again, together with the check that uses it.
    l.keysCleared = {ChaveContagem,          ChaveProdutos,    ChaveUnidades,    ChaveSerieEcf,
                     ChaveInscricaoInvalida, ChaveNcmMaterial, ChaveNcmDescricao};

    l.companyList.none = QStringLiteral("É necessário informar a empresa!");
    l.companyList.unknown = QStringLiteral("Empresa (%1) não cadastrada!");
    l.companyList.otherCnpj = QStringLiteral("Empresa (%1) possui CNPJ diferente da empresa do arquivo! "
                                             "Gere um arquivo para cada estabelecimento.");
    using D = RunCheck::Dialog;
    using S = RunCheck::Stage;
    // Q_Registro0100 has to stay last: the statement after the list reaches it through
    // checks.back().
    l.checks = {
        recusa("Q_PeriodoAnterior", D::Warning,
               QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão anterior"),
               S::BeforeCompanies),
        recusa("Q_PeriodoPosterior", D::Warning,
               QStringLiteral("Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a "
                              "versão anterior (2.0.3)"),
               S::BeforeCompanies),
        recusa("Q_SemArquivo", D::Information, QStringLiteral("Por favor especifique o arquivo antes de continuar."),
               S::BeforeFile),
        {QStringLiteral("Q_ValidaRegistroC400"), ChaveSerieEcf, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")},
        recusa("Q_Registro0100", D::Error,
               QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período "
                              "selecionado! "),
               S::Run),
    };
    // No fiscal-year configuration of the run's companies covers the period.
    l.checks.back().withoutRow = true;
    // A failed run reaches the error window without a message of its own.
    l.failureMessage.clear();
    l.reportSections = {QStringLiteral("Q_InconsistenciaInscricao"), QStringLiteral("Q_InconsistenciaNcmMaterial"),
                        QStringLiteral("Q_InconsistenciaNcmDescricao"), QStringLiteral("Q_InconsistenciaSerieEcf"),
                        QStringLiteral("Q_InconsistenciaCampo")};

    // The blocks stand in the order the EFD file has them, so block 1 comes after H.
    l.blocks = {bloco0EFD004(), blocoCEFD004(), blocoDEFD004(), blocoEEFD004(),
                blocoGEFD004(), blocoHEFD004(), bloco1EFD004()};
    return l;
}

} // namespace efd
