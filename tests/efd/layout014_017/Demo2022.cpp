/*
 * Builds the demo database before each test and writes an assessment's file into dir for the test
 * to inspect. The layout follows from the assessment's start date in the database, so the
 * assessment must exist before it is exported.
 */
#include "Demo2022.h"

#include "Fixture017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <efd/LeiautesEFD.h>

#include <db/Query.h>

void Demo2022::SetUp()
{
    FrameworkFixture::SetUp();
    demo::criaDemo(handle());
}

void Demo2022::fechaPlanta()
{
    const QDateTime maio(QDate(2023, 5, 10), QTime(9, 0));
    demo::apuraEFecha(db(), 40, maio, maio);
}

QStringList Demo2022::exporta(int id, std::function<efd::LayoutDef()> dado)
{
    kdb::Query a(db(),
        QStringLiteral("SELECT substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) V "
                       "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"));
    a.setParam(QStringLiteral("ID"), id);
    a.open();
    versao = a.field(QStringLiteral("V")).asString();
    a.close();
    // A given layout wins over the looked-up one, yet versao still holds the period's own code.
    const auto leiaute = dado ? dado : efd::leiauteEFD(versao);
    if (!leiaute) {
        // ADD_FAILURE does not stop the test: the caller goes on with an empty list.
        ADD_FAILURE() << "no layout " << versao.toStdString();
        return {};
    }
    return exportaApuracao(db(), leiaute(), id, dir.file(QStringLiteral("efd%1.txt").arg(id)), &problemas);
}

QStringList Demo2022::textos(const std::vector<const char*>& v)
{
    QStringList out;
    for (const char* s : v)
        out << QString::fromUtf8(s);
    return out;
}

QStringList Demo2022::filtradas(const QStringList& arquivo, const QStringList& inicios)
{
    QStringList out;
    for (const QString& l : arquivo)
        for (const QString& i : inicios)
            if (l.startsWith(i)) {
                out << l;
                // A line matching two beginnings, such as "|C" and "|C100", is listed once.
                break;
            }
    return out;
}
