// The checked-in listings of the layouts (leiauteNNN.txt, and consultasNNN.txt
// with the text of every query, in each layout's folder, efd/layout014_017/
// efd/layout010_013/ and efd/layout002_004/) are what the layouts resolve to, and every hook
// they set says where it is defined. With KORVA_REGENERA_LISTAGEM=1 the test
// rewrites them instead.
#include <efd/frame/ListagemLeiaute.h>
#include <efd/layout002_004/Layout002.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/Layout004.h>
#include <efd/layout005_009/Layout005.h>
#include <efd/layout005_009/Layout006.h>
#include <efd/layout005_009/Layout007.h>
#include <efd/layout005_009/Layout008.h>
#include <efd/layout005_009/Layout009.h>
#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>
#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Resolves each layout in the table, renders its two listings and handles them one at a time:
// compared line by line with the file on disk, or written over it when regenerating. The table
// holds functions rather than built layouts, so that a layout can be resolved more than once. A
// listing that differs is reported and the loop goes on, while a file that cannot be opened ends
// the whole test.
TEST(ListagemLeiaute, TheCheckedInListingsAreTheLayoutsAsTheyResolve)
{
    // Just the exact value "1" rewrites; unset or anything else, "true" included, compares.
    const bool regenera = qgetenv("KORVA_REGENERA_LISTAGEM") == "1";
    // clang-format off
    const struct {
        const char* codigo;
        efd::LayoutDef (*leiaute)();
        const char* pasta; // beside the folder of "017"
    } leiautes[] = { { "017", efd::layout017, "layout014_017" }, { "016", efd::layout016, "layout014_017" },
                     { "015", efd::layout015, "layout014_017" }, { "014", efd::layout014, "layout014_017" },
                     { "013", efd::layout013, "layout010_013" },
                     { "012", efd::layout012, "layout010_013" },
                     { "011", efd::layout011, "layout010_013" },
                     { "010", efd::layout010, "layout010_013" },
                     { "004", efd::layout004, "layout002_004" },
                     { "003", efd::layout003, "layout002_004" },
                     { "002", efd::layout002, "layout002_004" },
                     { "009", efd::layout009, "layout005_009" },
                     { "008", efd::layout008, "layout005_009" },
                     { "007", efd::layout007, "layout005_009" },
                     { "006", efd::layout006, "layout005_009" },
                     { "005", efd::layout005, "layout005_009" } };
    // clang-format on
    for (const auto& l : leiautes) {
        SCOPED_TRACE(l.codigo);
        const efd::LayoutDef leiaute = l.leiaute();
        const struct {
            const char* nome;
            QString texto;
        } listagens[] = {{"leiaute", efd::listagemLeiaute(leiaute)}, {"consultas", efd::listagemConsultas(leiaute)}};
        // Resolves the layout a second time: a listing that varied between two calls could never
        // match a file. The assertion stands before the loop that writes, so such a listing is not
        // saved.
        ASSERT_EQ(listagens[0].texto, efd::listagemLeiaute(l.leiaute()));
        EXPECT_FALSE(listagens[0].texto.contains(QStringLiteral("source not declared")));
        for (const auto& listagem : listagens) {
            // For "017" the first pass gives ../layout014_017/leiaute017.txt, relative to
            // KORVA_PASTA_LISTAGENS.
            const QString caminho = QStringLiteral(KORVA_PASTA_LISTAGENS "/../%1/%2%3.txt")
                                        .arg(QLatin1String(l.pasta), QLatin1String(listagem.nome),
                                             QLatin1String(l.codigo));
            QFile f(caminho);
            if (regenera) {
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
                f.write(listagem.texto.toUtf8());
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
            // The file is opened without QIODevice::Text and split keeps empty parts, so a
            // carriage return or a missing final newline counts as a difference.
            const QStringList esperado = QString::fromUtf8(f.readAll()).split(u'\n');
            const QStringList obtido = listagem.texto.split(u'\n');
            if (esperado == obtido)
                continue;
            qsizetype i = 0;
            while (i < esperado.size() && i < obtido.size() && esperado[i] == obtido[i])
                ++i;
            // value(i) gives an empty string past the end of a list, where operator[] would be out
            // of range.
            ADD_FAILURE() << caminho.toStdString() << " is not what layout " << l.codigo
                          << " resolves to; first difference at line " << i + 1
                          << ":\n  listed:   " << esperado.value(i).toStdString()
                          << "\n  resolves: " << obtido.value(i).toStdString()
                          << "\nRun the test with KORVA_REGENERA_LISTAGEM=1 to rewrite it, then review the diff.";
        }
    }
}

} // namespace
