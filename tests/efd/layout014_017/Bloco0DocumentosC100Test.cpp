// Block 0's lists of the documents of C100 (participants, complementary
// texts, book observations) under each list's own period rules.
#include "Fixture017.h"

#include <QLatin1String>

#include <algorithm>
#include <ostream>

namespace {

// A document of C100 reaches 0150 (its participant), 0450 (its text) and
// 0460 (its book observation) under each one's period rule: entries by the
// later of their entry and emission dates for 0150 and 0460, by their entry
// date for 0450; exits by their emission date, model "65" left out.
// Cancelled, denied and voided documents and those of company 3 (outside
// the run's companies) reach none.
struct DocumentoDoPeriodo {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores, as GoogleTest requires.
    const char* nome;
    // Picks the view the rows go into and their CFOP: 1556 for an entry, 5102 for an exit.
    bool entrada;
    int empresa;
    const char* modelo;
    const char* situacao;
    // Goes into the SQL as quoted text, so a case may add a time of day, as SaidaDoPeriodo does
    // with 09:30:00.
    const char* emissao;
    const char* dataEntrada; // nullptr: none
    // Whether the document's line is expected in 0150, 0450 and 0460, in that order.
    bool participante, informacao, observacao;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the case's name instead of the struct's raw bytes.
void PrintTo(const DocumentoDoPeriodo& c, std::ostream* os)
{
    *os << c.nome;
}

// The rows where the two dates disagree tell the rules apart. Entered 2022-12-30 and emitted
// 2023-01-02, the later date falls in January, so 0150 and 0460 take the note while 0450 does not.
// Entered 2023-01-30 and emitted 2023-02-02, only 0450 takes it. The entry at 23:00 on the 31st
// checks that the period's last day counts to its end.
const DocumentoDoPeriodo kDocumentosDoPeriodo[] = {
    {"EntradaDoPeriodo", true, 1, "55", "00", "2023-01-09", "2023-01-10", true, true, true},
    {"EmitidaNoPeriodoAposEntradaAnterior", true, 2, "55", "00", "2023-01-02", "2022-12-30", true, false, true},
    {"EmitidaNoPeriodoSemDataDeEntrada", true, 1, "55", "00", "2023-01-12", nullptr, true, false, true},
    {"EmitidaNoPeriodoAposEntradaAnteriorCancelada", true, 1, "55", "02", "2023-01-02", "2022-12-30", false, false,
     false},
    {"EmitidaNoPeriodoAposEntradaAnteriorDaEmpresa3", true, 3, "55", "00", "2023-01-02", "2022-12-30", false, false,
     false},
    {"EntradaNoPeriodoEmitidaDepois", true, 1, "55", "00", "2023-02-02", "2023-01-30 08:00:00", false, true, false},
    {"EntradaNoUltimoDiaComHora", true, 1, "55", "00", "2023-01-31", "2023-01-31 23:00:00", true, true, true},
    {"EntradaAnterior", true, 1, "55", "00", "2022-12-27", "2022-12-28", false, false, false},
    {"EntradaCancelada", true, 1, "55", "02", "2023-01-09", "2023-01-10", false, false, false},
    {"EntradaNegada", true, 1, "55", "04", "2023-01-09", "2023-01-10", false, false, false},
    {"EntradaDaEmpresa3", true, 3, "55", "00", "2023-01-09", "2023-01-10", false, false, false},
    {"SaidaDoPeriodo", false, 2, "55", "00", "2023-01-18 09:30:00", nullptr, true, true, true},
    {"SaidaDeModelo65", false, 1, "65", "00", "2023-01-18", nullptr, false, false, false},
    {"SaidaExtemporaneaCancelada", false, 1, "55", "03", "2023-01-18", nullptr, false, false, false},
    {"SaidaInutilizada", false, 1, "55", "05", "2023-01-18", nullptr, false, false, false},
    {"SaidaPosterior", false, 1, "55", "00", "2023-02-01", nullptr, false, false, false},
    {"SaidaDaEmpresa3", false, 3, "55", "00", "2023-01-18", nullptr, false, false, false},
};

// Every case inserts the same note 9003101 and participant 25, so the cases depend on not seeing
// each other's rows.
class DocumentosDoPeriodo : public Fixture017, public ::testing::WithParamInterface<DocumentoDoPeriodo> {};

// The note has two item rows but each register is expected once at most, so this also checks that
// item rows do not multiply the lines.
TEST_P(DocumentosDoPeriodo, ReachTheParticipantsTextsAndObservationsByTheirRules)
{
    const DocumentoDoPeriodo& c = GetParam();
    // Two item rows of note 9003101 of participant 25, with a text and a
    // book observation.
    const QString entrada = c.dataEntrada ? QStringLiteral("'%1'").arg(QLatin1String(c.dataEntrada))
                                          : QStringLiteral("NULL");
    QString linhas;
    for (int item = 1; item <= 2; ++item) {
        if (!linhas.isEmpty())
            linhas += QStringLiteral(", ");
        // The single-value calls fill %1 and %2, then the last call fills %3 to %7 in one pass. %6
        // has no quotes here because the entry date arrives already quoted, or as a bare NULL.
        linhas += QStringLiteral("(%1, 9003101, 701, %2, '%3', '1', '701', '%4', '%5', %6, 'MS', 'C100', 1, 25, "
                                 "'Texto do documento', 3000, 'Detergente', 'UN', '%7', 17)")
                      .arg(c.empresa)
                      .arg(item)
                      .arg(QLatin1String(c.modelo), QLatin1String(c.situacao), QLatin1String(c.emissao), entrada,
                           QLatin1String(c.entrada ? "1556" : "5102"));
    }
    // Participant and observation are inserted in all cases, even those expecting no line, so an
    // absent line comes from the document's own selection and not from missing data.
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CEP, ENDERECO,
          NUMERO, BAIRRO) VALUES (25, 'Atacado do Caso Ltda', 'J', '11.444.777/0001-61', 'ISENTO', 'MS',
          '79002-000', 'Rua E', '5', 'Centro');
        INSERT INTO "KORVA_FIS.%1" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE,
          NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE,
          OBSERVACOES, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, ALIQUOTA_ICMS) VALUES %2;
        INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES
          (5000000771, 9003101, 'Observação do documento');
    )")
               .arg(QLatin1String(c.entrada ? "V_NOTA_ENTRADA_ICMS" : "V_NOTA_SAIDA_ICMS"), linhas));
    const QStringList got = exporta();
    // Counts matching lines rather than testing for one, so a duplicate fails as well as an
    // absence.
    const auto escrita = [&got](const QString& inicio) {
        return std::count_if(got.begin(), got.end(), [&inicio](const QString& l) { return l.startsWith(inicio); });
    };
    EXPECT_EQ(escrita(QStringLiteral("|0150|25|Atacado do Caso Ltda|")), c.participante ? 1 : 0);
    // The expected code is the last six digits of the note's id: 9003101 gives 003101. The 0460
    // code follows the observation's id in the same way, 5000000771 giving 000771.
    EXPECT_EQ(escrita(QStringLiteral("|0450|003101|Texto do documento|")), c.informacao ? 1 : 0);
    EXPECT_EQ(escrita(QStringLiteral("|0460|000771|Observação do documento|")), c.observacao ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Bloco0, DocumentosDoPeriodo, ::testing::ValuesIn(kDocumentosDoPeriodo),
                         [](const ::testing::TestParamInfo<DocumentoDoPeriodo>& i) {
                             return std::string(i.param.nome);
                         });

// The item rows of one document may carry different texts: 0450 writes the
// largest, as for a code that several documents share.
TEST_F(Fixture017, TextsOfADocumentsRowsGiveTheLargestTo0450)
{
    // The largest text sits in the middle row, between a smaller one and a NULL, so taking simply
    // the first or the last row would fail.
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA,
          MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM,
          ID_ENTIDADE, OBSERVACOES, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, ALIQUOTA_ICMS) VALUES
          (1, 9003102, 702, 1, '55', '1', '702', '00', '2023-01-11', '2023-01-12', 'MS', 'C100', 1, 23,
           'Devolução parcial', 3000, 'Detergente', 'UN', '1556', 17),
          (1, 9003102, 702, 2, '55', '1', '702', '00', '2023-01-11', '2023-01-12', 'MS', 'C100', 1, 23,
           'Peças com embalagem violada', 3000, 'Detergente', 'UN', '1556', 17),
          (1, 9003102, 702, 3, '55', '1', '702', '00', '2023-01-11', '2023-01-12', 'MS', 'C100', 1, 23,
           NULL, 3000, 'Detergente', 'UN', '1556', 17);
    )"));
    QStringList textos;
    for (const QString& l : exporta())
        if (l.startsWith(QStringLiteral("|0450|003102|")))
            textos << l;
    // Comparing the whole list also demands that the three rows give a single line for this code.
    EXPECT_EQ(textos, QStringList{QStringLiteral("|0450|003102|Peças com embalagem violada|")});
}

} // namespace
