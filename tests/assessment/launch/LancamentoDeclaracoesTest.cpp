// The DMA, PGVAT and DIEF buttons with the system's own exporters: the
// generation is stamped (and the PGVAT and DIEF files stored) only when the
// file was finished; a refused file leaves the row and the disk as they
// were. With KORVA_PGVAT_PNG set to a folder, pictures of the PGVAT window and of the "PGVAT" tab after
// the run are saved there.
#include "LancamentoFixture.h"

#include <declarations/dief/TF_ExportacaoDIEF.h>
#include <declarations/pgvat/TF_ExportacaoPGVAT.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

class LancamentoDeclaracoesTest : public LancamentoFixture {
protected:
    void SetUp() override
    {
        LancamentoFixture::SetUp();
        detalhe->arquivos->exportadores = nullptr; // the system's registry
    }

    // What the DMA and the PGVAT need of the group: a city for its postal
    // code and the accountant's fiscal-year configuration.
    void cadastroCompleto()
    {
        script(QStringLiteral(R"(
INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, 'Campo Grande', 'MS', 5002704);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('79002-120', 1);
UPDATE "KORVA_FIS.EMPRESA" SET CEP = '79002-120', INSCRICAO_ESTADUAL = '283411392' WHERE CODIGO_EMPRESA IN (1, 2);
INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF) VALUES (1, 1, '2023-01-01', '2023-12-01', 'Marta Lopes', '52998224725');
)"));
    }

    QString stamp(const char* declaracao)
    {
        return banco(QStringLiteral("IFNULL(USUARIO_GERACAO_%1, '') || ' ' || IFNULL(DATA_GERACAO_%1, '')")
                         .arg(QString::fromLatin1(declaracao)),
                     10)
            .toString();
    }

    const QString pastaPng = QString::fromLocal8Bit(qgetenv("KORVA_PGVAT_PNG"));

    void geraDMA(const QString& caminho)
    {
        comDetalhe(10, [&] {
            detalhe->arquivos->EdtSalvarEmDma->setText(caminho);
            detalhe->arquivos->b_GerarArquivoDMA->click();
        });
    }

    // The PGVAT window opens modally; "Gerar Arquivo" is pressed there.
    void geraPGVAT(const QString& caminho)
    {
        comDetalhe(10, [&] {
            ModalShow::Scoped janela([&](QDialog& d) {
                auto* pgvat = qobject_cast<TF_ExportacaoPGVAT*>(&d);
                EXPECT_NE(pgvat, nullptr);
                if (!pgvat)
                    return int(QDialog::Rejected);
                if (!pastaPng.isEmpty()) {
                    pgvat->show();
                    QApplication::processEvents();
                    pgvat->grab().save(pastaPng + QStringLiteral("/pgvat-janela.png"));
                }
                pgvat->B_Imprime->click();
                return int(QDialog::Rejected);
            });
            detalhe->arquivos->EdtSalvarEmPGVAT->setText(caminho);
            detalhe->arquivos->b_GerarArquivoPGVAT->click();
            if (!pastaPng.isEmpty()) {
                detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
                detalhe->arquivos->PgcArquivos->setCurrentIndex(5);
                QApplication::processEvents();
                detalhe->grab().save(pastaPng + QStringLiteral("/pgvat-aba.png"));
            }
        });
    }

    // The DIEF window opens modally; "Gerar Arquivo" is pressed there.
    void geraDIEF(const QString& caminho)
    {
        comDetalhe(10, [&] {
            ModalShow::Scoped janela([&](QDialog& d) {
                auto* dief = qobject_cast<TF_ExportacaoDIEF*>(&d);
                EXPECT_NE(dief, nullptr);
                if (!dief)
                    return int(QDialog::Rejected);
                dief->show();
                dief->B_Visualiza->click();
                return int(QDialog::Rejected);
            });
            detalhe->arquivos->edtSalvarEmDIEF->setText(caminho);
            detalhe->arquivos->b_GerarArquivoDIEF->click();
            const kdb::Dataset& row = detalhe->linha();
            carimboMostrado = row.field(QStringLiteral("USUARIO_GERACAO_DIEF")).asString() + u' '
                + row.field(QStringLiteral("DATA_GERACAO_DIEF")).asString();
        });
    }
    // The stamps the detail window's row shows after the last DIEF click.
    QString carimboMostrado;
};

TEST_F(LancamentoDeclaracoesTest, DmaIsStampedOnlyOnceItsFileIsFinished)
{
    const QString caminho = pasta.file(QStringLiteral("ADMA.txt"));
    // Without the declarant's city the file is refused: no file, no stamp.
    geraDMA(caminho);
    EXPECT_EQ(erros.size(), 1);
    EXPECT_NE(erros.value(0).indexOf(QStringLiteral("não tem um CEP cadastrado")), -1) << erros.value(0).toStdString();
    EXPECT_FALSE(QFileInfo::exists(caminho));
    EXPECT_EQ(stamp("DMA"), QStringLiteral(" "));

    cadastroCompleto();
    erros.clear();
    dialogos->shown.clear();
    geraDMA(caminho);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento Concluído!")});
    EXPECT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(stamp("DMA"), QStringLiteral("FISCAL 2023-06-15 10:30:00"));
}

TEST_F(LancamentoDeclaracoesTest, PgvatIsStampedAndStoredOnlyOnceItsFileIsFinished)
{
    const QString caminho = pasta.file(QStringLiteral("PGVAT-03.txt"));
    geraPGVAT(caminho);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_EQ(erros.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(caminho));
    EXPECT_EQ(stamp("PGVAT"), QStringLiteral(" "));
    EXPECT_TRUE(banco(QStringLiteral("ARQUIVO_PGVAT"), 10).isNull());

    cadastroCompleto();
    erros.clear();
    dialogos->shown.clear();
    geraPGVAT(caminho);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento Concluído!")});
    EXPECT_EQ(stamp("PGVAT"), QStringLiteral("FISCAL 2023-06-15 10:30:00"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_TRUE(arquivo.startsWith("0000|PRODCRED|01|01|032023|Alfa Ltda|11222333000181|283411392\r\n"));
    EXPECT_EQ(banco(QStringLiteral("ARQUIVO_PGVAT"), 10).toByteArray(), arquivo);
}

// The DIEF window stores its header, the file and the stamps (the server's
// clock) together, only once the file is finished; the row shows the stamps.
TEST_F(LancamentoDeclaracoesTest, DiefIsStampedAndStoredOnlyOnceItsFileIsFinished)
{
    const QString caminho = pasta.file(QStringLiteral("DIEF.txt"));
    // No accountant: refused before anything is stored.
    geraDIEF(caminho);
    EXPECT_EQ(mensagens(),
        QStringList { QStringLiteral("É necessário informar o responsável. Por favor, verifique!") });
    EXPECT_FALSE(QFileInfo::exists(caminho));
    EXPECT_EQ(stamp("DIEF"), QStringLiteral(" "));
    EXPECT_TRUE(banco(QStringLiteral("NOME_CONTADOR_DIEF"), 10).isNull());

    // Without the assessment's DIEF summary the file fails: neither the
    // header nor the file nor the stamps are stored.
    cadastroCompleto();
    dialogos->shown.clear();
    geraDIEF(caminho);
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.value(0).contains(QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ")))
        << erros.value(0).toStdString();
    EXPECT_FALSE(QFileInfo::exists(caminho));
    EXPECT_EQ(stamp("DIEF"), QStringLiteral(" "));
    EXPECT_EQ(carimboMostrado, QStringLiteral(" "));
    EXPECT_TRUE(banco(QStringLiteral("ARQUIVO_DIEF"), 10).isNull());
    EXPECT_TRUE(banco(QStringLiteral("NOME_CONTADOR_DIEF"), 10).isNull());

    script(QStringLiteral("INSERT INTO \"KORVA_FIS.V_APURACAO_DIEF\" (ID_APURACAO_ICMS) VALUES (10);"));
    erros.clear();
    dialogos->shown.clear();
    geraDIEF(caminho);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // The summary row's amounts are all Null: written as 0 and named after the success.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().front().startsWith(QStringLiteral("Arquivo DIEF gerado com sucesso!\r\rO arquivo tem ")))
        << mensagens().front().toStdString();
    EXPECT_EQ(banco(QStringLiteral("NOME_CONTADOR_DIEF"), 10).toString(), QStringLiteral("Marta Lopes"));
    EXPECT_EQ(stamp("DIEF"), QStringLiteral("FISCAL 2023-06-15 10:30:00"));
    EXPECT_EQ(carimboMostrado, QStringLiteral("FISCAL 2023-06-15 10:30:00"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_TRUE(arquivo.startsWith("8810103202301")) << arquivo.left(20).toStdString();
    EXPECT_EQ(banco(QStringLiteral("ARQUIVO_DIEF"), 10).toByteArray(), arquivo);
}

} // namespace
