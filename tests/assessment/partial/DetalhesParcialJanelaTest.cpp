// The partial window over the demo's first half of March, as the user meets
// it: every "Detalhes" link of its table opens its category window on the
// partial or on the chosen state's row, a line typed there moves exactly the
// figure beside the link (and no other state's), "&Imprimir" opens the
// book on the partial, and a refused "&Apurar" shows nothing as computed.
// KORVA_SHOTS_DIR chooses where the picture goes.
#include "../adjustments/DigitaLinhaAjuste.h"
#include "../adjustments/LinhasAjusteFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/adjustments/TF_ApuracaoICMSCadHistorico.h>
#include <assessment/book/DadosLivro.h>
#include <assessment/book/TF_Apuracao_icms_ipi.h>
#include <assessment/controls/DbLabel.h>
#include <assessment/partial/ResumoParcial.h>
#include <assessment/partial/TF_ApuracaoIcmsIPIDetalheApuracaoParcial.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DateEditor.h>

#include <support/ShotsFolder.h>
#include <support/TempDir.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

using P = TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

class DetalhesParcialJanelaTest : public LinhasAjusteFixture {
protected:
    void SetUp() override
    {
        LinhasAjusteFixture::SetUp();
        // Two states of ICMS ST and two of DIFAL on the partial (id 4).
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF) VALUES"
            " (9101, 4, 'MS'), (9102, 4, 'SP');"
            "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM) VALUES"
            " (9201, 4, 'MS', 'D'), (9202, 4, 'PR', 'D');"));
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
    }
    void TearDown() override
    {
        lista.reset();
        LinhasAjusteFixture::TearDown();
    }
    // Opens the detail window on March, then the partial window on the
    // demo's partial (`nova`: on a new one), and runs `corpo` while it is
    // shown; the windows opened from there go to `janelas` by their object name.
    void comParcial(const std::function<void(P&)>& corpo, bool nova = false)
    {
        ModalShow::Scoped modal([&](QDialog& w) {
            if (&w == detalhe) {
                w.resize(1280, 820);
                w.show();
                detalhe->PageControl1->setCurrentWidget(detalhe->TabApuracaoParcial);
                if (nova) {
                    detalhe->B_IncluiApuracaoParcial->click();
                } else {
                    EXPECT_TRUE(detalhe->Q_ApuracaoParcial.locate(QStringLiteral("ID_APURACAO_ICMS"), 4));
                    detalhe->B_ModificaApuracaoParcial->click();
                }
                w.hide();
            } else if (auto* p = qobject_cast<P*>(&w)) {
                w.resize(1200, 720);
                w.show();
                corpo(*p);
                w.hide();
            } else {
                const auto it = janelas.find(w.objectName());
                if (it == janelas.end()) {
                    ADD_FAILURE() << "janela inesperada " << w.objectName().toStdString();
                    return int(QDialog::Rejected);
                }
                return it->second(w);
            }
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(&lista->MainTable);
    }

    // The window with a modal one over it, as the screen would show them.
    void fotoSobre(QWidget& baixo, QWidget& cima, const char* nome)
    {
        cima.resize(820, 420);
        cima.show();
        QCoreApplication::processEvents();
        QPixmap imagem = baixo.grab();
        QPainter pintor(&imagem);
        const QPoint canto(160, 140);
        pintor.fillRect(QRect(canto + QPoint(4, 4), cima.size()), QColor(0, 0, 0, 60));
        // A title strip, as the window manager would draw it.
        const QRect titulo(canto - QPoint(0, 24), QSize(cima.width(), 24));
        pintor.fillRect(titulo, QColor(0x3c, 0x5a, 0x8c));
        pintor.setPen(Qt::white);
        pintor.drawText(titulo.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, cima.windowTitle());
        pintor.drawPixmap(canto, cima.grab());
        pintor.end();
        const QString pasta = shotsFolder(fotos);
        EXPECT_TRUE(imagem.save(pasta + QLatin1Char('/') + QString::fromLatin1(nome)));
    }

    TempDir fotos;
    std::unique_ptr<TF_ApuracaoIcmsIPI> lista;
    TF_ApuracaoIcmsIPIDetalhe* detalhe = nullptr;
    std::map<QString, std::function<int(QDialog&)>> janelas;
    dialogs::ScopedScriptedDialogs dialogos;
};

// The dataset of a link in the partial window and the id its row has there.
kdb::Dataset& resumoDo(P& p, const LinkDetalhes& l)
{
    using O = LinkDetalhes::Origem;
    return l.origem == O::LinhaST ? p.Q_ResumoIcmsST : l.origem == O::LinhaDIFAL ? p.Q_ResumoDIFAL : p.QryResumo;
}

QString colunaId(const LinkDetalhes& l)
{
    return l.origem == LinkDetalhes::Origem::LinhaST ? QStringLiteral("ID_APURACAO_ICMS_ST")
                                                     : QStringLiteral("ID_APURACAO_DIFAL");
}

double figura(kdb::Dataset& ds, const LinkDetalhes& l, double idLinha)
{
    if (l.origem == LinkDetalhes::Origem::Apuracao)
        return ds.field(QString::fromLatin1(l.coluna)).asDouble();
    const int c = ds.fieldIndex(colunaId(l));
    for (int i = 0; i < ds.rowCount(); ++i)
        if (ds.value(i, c).toDouble() == idLinha)
            return ds.value(i, ds.fieldIndex(QString::fromLatin1(l.coluna))).toDouble();
    ADD_FAILURE() << "row " << idLinha << " not in the summary";
    return 0;
}

// Each of the 21 links: its button stands in the window, the click opens the
// category on the partial (ICMS, IPI) or on the second state chosen (ST,
// DIFAL), and the line typed there moves its figure by exactly its value,
// the first state's figure staying where it was.
TEST_F(DetalhesParcialJanelaTest, CadaLinkAbreSuaCategoriaNaLinhaCerta)
{
    const auto links = linksDetalhes(LinkDetalhes::Janela::Parcial);
    ASSERT_EQ(links.size(), 21u);
    int vistos = 0;
    comParcial([&](P& p) {
        ASSERT_EQ(p.Q_ResumoIcmsST.rowCount(), 3); // with the demo's own (PR)
        ASSERT_EQ(p.Q_ResumoDIFAL.rowCount(), 2);
        for (const LinkDetalhes& l : links) {
            SCOPED_TRACE(l.detalhe);
            auto* botao = p.findChild<QPushButton*>(l.nomeBotao());
            ASSERT_NE(botao, nullptr);
            kdb::Dataset& ds = resumoDo(p, l);
            double idLinha = 4, outra = 0;
            if (l.origem != LinkDetalhes::Origem::Apuracao) {
                p.pgcEstados->setCurrentIndex(l.origem == LinkDetalhes::Origem::LinhaST ? 0 : 1);
                ds.cancel();
                ds.moveTo(1);
                ds.edit();
                idLinha = ds.field(colunaId(l)).asDouble();
                outra = ds.value(0, ds.fieldIndex(colunaId(l))).toDouble();
            }
            const double antes = figura(ds, l, idLinha);
            const double antesOutra = outra ? figura(ds, l, outra) : 0;
            QString titulo;
            double idAberto = 0, empresa = 0;
            int parcial = -1;
            janelas[QStringLiteral("F_ApuracaoICMSCadHistorico")] = [&](QDialog& w) {
                auto& c = static_cast<TF_ApuracaoICMSCadHistorico&>(w);
                titulo = c.windowTitle();
                idAberto = c.vIdApuracao;
                empresa = c.vCodigoEmpresa;
                parcial = c.vParcial;
                if (vistos++ == 11) // the first ST link: the partial with its category window over it
                    fotoSobre(p, w, "parcial_detalhes.png");
                c.B_Novo->click();
                return int(QDialog::Rejected);
            };
            janelas[QStringLiteral("F_ApuracaoICMSInserirCadHistorico")] = [&](QDialog& w) {
                auto& e = static_cast<TF_ApuracaoICMSInserirCadHistorico&>(w);
                digitaLinhaAjuste(e, QString::number(codigo(l)), QStringLiteral("12,34"), codigoAjuste(e.linhas()));
                e.B_Grava->click();
                return int(QDialog::Rejected);
            };
            botao->click();
            ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
            EXPECT_EQ(titulo, QStringLiteral("Detalhes ") + l.legenda());
            EXPECT_EQ(idAberto, idLinha);
            EXPECT_EQ(empresa, 1);
            EXPECT_EQ(parcial, 1);
            EXPECT_NEAR(figura(ds, l, idLinha) - antes, 12.34, 1e-9);
            if (outra) {
                EXPECT_NEAR(figura(ds, l, outra), antesOutra, 1e-9);
                EXPECT_EQ(ds.field(colunaId(l)).asDouble(), idLinha); // the state chosen stays
            }
        }
    });
    EXPECT_EQ(vistos, 21);
    // The principal's own lines are untouched; the partial's are its own
    // (the six typed and the presumed credit of its computation).
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ITEM"
                                              " WHERE ID_APURACAO_ICMS = 4")).toInt(), 7);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI_ITEM"
                                              " WHERE ID_APURACAO_IPI = 4")).toInt(), 5);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM"
                                              " WHERE ID_APURACAO_ICMS = 4")).toInt(), 5);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_DIFAL_ITEM"
                                              " WHERE ID_APURACAO_DIFAL = 9202")).toInt(), 5);
}

// "&Imprimir" opens the book on the partial's period and id, and the book
// prints the partial's own summary.
TEST_F(DetalhesParcialJanelaTest, ImprimirAbreOLivroDaParcial)
{
    QStringList vistos;
    janelas[QStringLiteral("F_Apuracao_icms_ipi")] = [&](QDialog& w) {
        auto& livro = static_cast<TF_Apuracao_icms_ipi&>(w);
        vistos << QStringLiteral("%1 %2 %3 %4")
                      .arg(livro.FDataInicial.toString(Qt::ISODate), livro.FDataFinal.toString(Qt::ISODate))
                      .arg(livro.FCodigoEmpresa)
                      .arg(livro.FCodigoApuracao);
        EXPECT_EQ(F_Apuracao_icms_ipi, &livro);
        return int(QDialog::Rejected);
    };
    comParcial([&](P& p) { p.btnImprimirApuracao->click(); });
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("2023-03-01 2023-03-15 1 4")});

    // The second half carries the first half's credit, in the book as in its summary.
    script(QStringLiteral(
        "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_CREDOR_TRANSPORTAR = 321 WHERE ID_APURACAO_ICMS = 4;"
        "INSERT INTO \"KORVA_FIS.APURACAO_ICMS\" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL,"
        " ANO, MES) VALUES (5, 1, 'P', '2023-03-16', '2023-03-31', 2023, 3);"
        "INSERT INTO \"KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS\" (ID_RELACIONAMENTO_APURACAO,"
        " ID_APURACAO_ICMS_PRINCIPAL, ID_APURACAO_ICMS_PARCIAL) VALUES (2, 3, 5);"));
    const QDate de(2023, 3, 16), ate(2023, 3, 31);
    const ResumoApuracao resumo = ResumoParcial::abre(db(), de, ate, 1, 5, 3);
    const DadosLivro livro = DadosLivro::abre(db(), de, ate, 1, 5);
    EXPECT_EQ(resumo.valor(QStringLiteral("SALDO_CREDOR_ICMS")), 321);
    for (const char* c : {"SALDO_CREDOR_ICMS", "TOTAL_CREDITO_IMPOSTO_ICMS", "IMPOSTO_RECOLHER_ICMS",
                          "SALDOCR_TRANS_SEGUINTE_ICMS", "VALOR_IMPOSTO_ICMS_DEBITO"})
        EXPECT_EQ(livro.resumo.valor(QString::fromLatin1(c)), resumo.valor(QString::fromLatin1(c))) << c;
}

// A date typed into its editor, then Tab, as the user leaves it.
void digitaData(widgets::DateEditor* editor, const char* digitos)
{
    editor->lineEdit()->setFocus();
    editor->lineEdit()->selectAll();
    QTest::keyClick(editor->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(editor->lineEdit(), QString::fromLatin1(digitos));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Tab);
}

// "&Apurar" on a new second half (16 to 31 March, dates typed) without its
// payment data is refused, and the window then shows nothing as computed:
// no "Última apuração" stamp, no figures, as the database holds none.
TEST_F(DetalhesParcialJanelaTest, RecusaNaoMostraNadaApurado)
{
    comParcial([&](P& p) {
        QApplication::setActiveWindow(&p);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        digitaData(p.dtpDataInicial, "16032023");
        digitaData(p.dtpDataFinal, "31032023");
        ASSERT_EQ(p.dtpDataInicial->date(), QDate(2023, 3, 16));
        ASSERT_EQ(p.dtpDataFinal->date(), QDate(2023, 3, 31));
        ASSERT_EQ(detalhe->Q_ApuracaoParcial.field(QStringLiteral("DATA_INICIAL")).asString().left(10),
                  QStringLiteral("2023-03-16"));
        p.btnApurar->setFocus();
        QTest::keyClick(p.btnApurar, Qt::Key_Space);

        ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação")))
            << erros[0].toStdString();
        const double id = db().selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS FROM KORVA_FIS.APURACAO_ICMS"
                                                          " WHERE DATA_INICIAL = '2023-03-16'"))
                              .toDouble();
        ASSERT_NE(id, 0);
        // Nothing stored as computed: no stamp, no results, no IPI row.
        EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COALESCE(DATA_APURACAO, '-') || '/' || COALESCE(USUARIO_APURACAO,"
                                                  " '-') || '/' || TOTAL_DEBITO || '/' || IMPOSTO_RECOLHER"
                                                  " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = %1")
                                       .arg(id))
                      .toString(),
                  QStringLiteral("-/-/0.0/0.0"));
        EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = %1")
                                       .arg(id))
                      .toInt(),
                  0);
        // And nothing shown as computed.
        EXPECT_EQ(p.lblDataApuracao->text().trimmed(), QString());
        EXPECT_EQ(p.lblUsuarioApuracao->text().trimmed(), QString());
        for (const char* c : {"VALOR_IMPOSTO_ICMS_DEBITO", "TOTAL_DEBITO_IMPOSTO_ICMS", "OUTROS_CREDITO_ICMS",
                              "IMPOSTO_RECOLHER_ICMS", "IMPOSTO_RECOLHER_IPI"})
            EXPECT_EQ(p.QryResumo.field(QString::fromLatin1(c)).asDouble(), 0) << c;
    }, true);
}

} // namespace
