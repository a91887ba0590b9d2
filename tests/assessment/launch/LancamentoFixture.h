#pragma once
// The declaration launches over a small company group: assessments of
// several layouts, a pending-invoice helper, production orders, and exporters
// that record what they were handed and write (or not) the file.
#include "../AssessmentFixture.h"
#include "../ColetaErros.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/launch/RegistroExportadores.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <framework/core/FrameworkError.h>
#include <framework/start/ModalShow.h>

#include <db/DbError.h>

#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <QDialog>
#include <QFile>

#include <functional>
#include <memory>

class LancamentoFixture : public AssessmentFixture {
protected:
    // Closed: 10 March 2023 (layout "017"), 12 May 2022 ("016"), 13 May 2013
    // ("007"); open: 11 April 2023. Server date 15/06/2023 10:30, user FISCAL.
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        const QDateTime fechada(QDate(2023, 4, 5), QTime(17, 0));
        insereMes(10, 1, 2023, 3, fechada);
        insereMes(11, 1, 2023, 4);
        insereMes(12, 1, 2022, 5, fechada);
        insereMes(13, 1, 2013, 5, fechada);
        script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET ID_HISTORICO_ICMS = 10;"));
        coletaErros(erros);
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
        detalhe->arquivos->exportadores = &registro;
    }
    void TearDown() override
    {
        lista.reset();
        dialogs::setErrorHandler({});
        AssessmentFixture::TearDown();
    }

    // Opens the list, then the detail window on assessment `id`, as the module
    // does, and runs `f` while the detail window is open.
    void comDetalhe(int id, const std::function<void()>& f)
    {
        ModalShow::Scoped modalLista([&](QDialog&) {
            if (!lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), id)) {
                ADD_FAILURE() << "no assessment " << id;
                return int(QDialog::Rejected);
            }
            // `f` runs once, in the detail window; a window that `f` opens
            // without a handler of its own is closed, not handed to `f` again.
            bool emDetalhe = false;
            ModalShow::Scoped modalDetalhe([&](QDialog&) {
                if (emDetalhe)
                    return int(QDialog::Rejected);
                emDetalhe = true;
                f();
                emDetalhe = false;
                return int(QDialog::Rejected);
            });
            detalhe->AlteraRegistro(&lista->MainTable);
            return int(QDialog::Rejected);
        });
        lista->ShowModal();
    }

    // --- recording exporters
    struct Chamada {
        Declaracao::Tipo tipo;
        ArgumentosExportacao argumentos;
    };
    // What the recording exporters do: write the file at the trimmed path,
    // report it finished, throw.
    bool escreve = true;
    bool conclui = true;
    bool lanca = false;
    std::optional<QVariant> contaFinal;

    ExportadorDeclaracao gravador(Declaracao::Tipo tipo)
    {
        return [this, tipo](QWidget*, const ArgumentosExportacao& a) {
            chamadas.append(Chamada{tipo, a});
            if (escreve) {
                QFile f(a.caminhoArquivo.trimmed());
                if (f.open(QIODevice::WriteOnly))
                    f.write(conteudo());
            }
            if (lanca)
                throw FrameworkError(QStringLiteral("Erro na geração do arquivo!!!"));
            // An exporter that stores its generation itself (DIEF) does it with its finished file.
            if (conclui && a.gravaGeracao)
                a.gravaGeracao(conteudo());
            return ResultadoExportacao{conclui, contaFinal};
        };
    }
    static QByteArray conteudo() { return QByteArray("|0000|017|0|\r\n|9999|2|\r\n"); }
    // Every declaration and layout the tests reach, but EFD "016".
    void registraTodos()
    {
        using T = Declaracao::Tipo;
        for (const auto& [tipo, versao] : std::initializer_list<std::pair<T, QString>>{
                 {T::EFD, QStringLiteral("017")}, {T::EFD, QStringLiteral("007")}, {T::GIA, QStringLiteral("0210")},
                 {T::GIA, QString()}, {T::Sintegra, QString()}, {T::DMA, QString()}, {T::DIME, QString()},
                 {T::PGVAT, QStringLiteral("01")}, {T::DIEF, QString()}})
            registro.registra(tipo, versao, gravador(tipo));
    }

    // --- data
    // A pending exit invoice (SITUACAO_NFE 'D' or 'P') of a company on a date,
    // issued in the given form ('1' normal, '2' and up contingency forms).
    void notaPendente(int empresa, const char* data, const char* situacao, const char* forma, int numero)
    {
        db().execute(QStringLiteral("INSERT INTO KORVA_FIS.V_NOTA_SAIDA_ICMS (CODIGO_EMPRESA, ID_ITEM_NOTA, "
                                    "SEQUENCIAL_NOTA, NUMERO, SERIE, MODELO, ESPECIE, DATA_EMISSAO, "
                                    "DATA_SAIDA_ENTRADA, SITUACAO_NFE, FORMA_EMISSAO, REGISTRO_EFD) VALUES "
                                    "(:E, :I, :S, :N, '1', '55', 'NFE', :D, :D, :SIT, :F, 'C100')"),
                     {{QStringLiteral("E"), empresa},
                      {QStringLiteral("I"), numero * 10},
                      {QStringLiteral("S"), numero},
                      {QStringLiteral("N"), QString::number(numero)},
                      {QStringLiteral("D"), QString::fromLatin1(data)},
                      {QStringLiteral("SIT"), QString::fromLatin1(situacao)},
                      {QStringLiteral("F"), QString::fromLatin1(forma)}});
    }
    // Production line 1 of company 1, 3 of company 3; orders on them.
    void linhasProducao()
    {
        script(QStringLiteral("INSERT INTO \"KORVA_PCP.LINHA_PRODUCAO\" (ID_LINHA_PRODUCAO, CODIGO_EMPRESA) "
                              "VALUES (1, 1), (2, 2), (3, 3);"));
    }
    void ordem(int id, int linha, const char* programacao, int dias = 0, const char* situacao = "A",
               const char* fechamento = nullptr)
    {
        db().execute(QStringLiteral("INSERT INTO KORVA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_LINHA_PRODUCAO, "
                                    "DATA_PROGRAMACAO, DIAS_PRODUCAO, SITUACAO, DATA_FECHAMENTO) "
                                    "VALUES (:ID, :L, :P, :D, :S, :F)"),
                     {{QStringLiteral("ID"), id},
                      {QStringLiteral("L"), linha},
                      {QStringLiteral("P"), QString::fromLatin1(programacao)},
                      {QStringLiteral("D"), dias},
                      {QStringLiteral("S"), QString::fromLatin1(situacao)},
                      {QStringLiteral("F"), fechamento ? QVariant(QString::fromLatin1(fechamento)) : QVariant()}});
    }
    QVariant banco(const QString& coluna, int id)
    {
        // Column names come from the tests themselves.
        return db().selectValue(QStringLiteral("SELECT ") + coluna
                                    + QStringLiteral(" FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"),
                                {{QStringLiteral("ID"), id}});
    }
    QStringList mensagens() { return dialogos->texts_shown(); }

    dialogs::ScopedScriptedDialogs dialogos;
    RegistroExportadores registro;
    QList<Chamada> chamadas;
    QStringList erros;
    TempDir pasta;
    std::unique_ptr<TF_ApuracaoIcmsIPI> lista;
    TF_ApuracaoIcmsIPIDetalhe* detalhe = nullptr;
};
