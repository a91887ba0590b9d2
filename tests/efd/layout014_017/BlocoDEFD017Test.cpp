// Blocks B and D of layout "017" over the fixture month: the transport
// documents of each model with their child registers, cancelled documents,
// the communication bills, the period of entries, bad input, the documents
// left out for want of a city, the counts of block 9 and the codes the
// lines share with block 0.
#include "Fixture017.h"

#include <db/Query.h>
#include <support/QtPrinters.h>

#include <QHash>
#include <QSet>

namespace {

using Colunas = QList<QPair<QString, QVariant>>;

// Section 0 is the empty text before the leading bar, so the register is section 1.
QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Field n of a line, REG being field 1.
QString campo(const QString& line, int n)
{
    // A field beyond the end of the line comes back empty, just like one that is there without a
    // value. Where the difference matters, the tests count the fields with campos().
    return line.section(u'|', n, n);
}

// n fields stand between n + 1 bars: "|B001|1|" has three bars and two fields.
int campos(const QString& line)
{
    return int(line.count(u'|')) - 1;
}


// The key of an entry is a column of its own view row; those of the issued documents below reach
// the export through rows of CTE.
const QString kChaveEntrada = QStringLiteral("35230133444555000181570010000033011000033019");
const QString kChave67 = QStringLiteral("50230111222333000181670010000001231000001234");
const QString kChave57 = QStringLiteral("50230111222333000181570010000001251000001250");
const QString kChaveCancelada57 = QStringLiteral("50230111222333000181570010000001261000001266");
// Belongs to the model "55" document 127. It is stored like the other keys, but the expected D100
// leaves its field empty.
const QString kChaveCancelada55 = QStringLiteral("50230111222333000181550010000001271000001272");

// SetUp builds the month with nota, frete, cte and observacao, which all insert through insere().
// The static helpers take an exported file apart: bloco cuts out a block, documento one document
// of it, registros and valores reduce lines to what a test compares. No file is kept between
// calls, so a test that changes data has to call exporta() again.
class BlocoDEFD017Test : public Fixture017 {
protected:
    void SetUp() override
    {
        // The script below updates companies, a material and note 602 without inserting them, so
        // the base SetUp has to run before it.
        Fixture017::SetUp();
        // Category 2 lends its adjustment code to an entry item that has none, and material 4000
        // gets the "0104" seen in D510. Note 602 has more decimals than D162 takes: 1234.567 is
        // cut to 1234,56, 500.129 to 500,12 and 10.9 volumes to 10.
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.EMPRESA" SET GERAR_REGISTRO_D197 = 1, CONS_DIF_ALIQUOTA_D197 = 'I' WHERE CODIGO_EMPRESA IN (1, 2);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, CODIGO_AJUSTE_DIF_ALIQUOTA)
  VALUES (2, 'Fretes', 'MS79999999');
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO) VALUES (30, 'Bovinos');
INSERT INTO "KORVA_FIS.CLASSIFICACAO_ITEM_NFE" (ID_CLASSIFICACAO_ITEM_NFE, CODIGO, DESCRICAO)
  VALUES (1, '0104', 'Assinatura de telefonia');
UPDATE "KORVA_MAT.MATERIAL" SET ID_CLASSIFICACAO_ITEM_NFE = 1 WHERE CODIGO_MATERIAL = 4000;
-- The sales note 602 carried by the freights of 120 and 125.
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_TOTAL = 1234.567, TOTAL_PRODUTOS = 1200, QUANTIDADE_VOLUMES = 10.9,
       PESO_BRUTO = 500.129, PESO_LIQUIDO = 480
 WHERE SEQUENCIAL_NOTA = 602;
)SQL"));
        // A CT-e taken in from SP: two items with DIFAL (codes from the item
        // and from its category), two observations.
        nota(false,
            { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9101001 }, { "SEQUENCIAL_NOTA", 701 },
                { "MODELO", "57" }, { "SERIE", "1" }, { "NUMERO", "3301" }, { "COD_SIT", "00" },
                { "SITUACAO_NFE", "A" }, { "DATA_EMISSAO", "2023-01-08" },
                { "DATA_SAIDA_ENTRADA", "2023-01-09 10:00:00" }, { "UF", "SP" }, { "ID_ENTIDADE", 20 },
                { "EMITENTE", 1 }, { "CHAVE", kChaveEntrada }, { "MODALIDADE_FRETE", "1" },
                { "MUNICIPIO_ORIGEM_FRETE", 3550308 }, { "MUNICIPIO_DESTINO_FRETE", 5002704 },
                { "VALOR_TOTAL", 1000 }, { "COD_OBS", "101001" }, { "OBSERVACOES", "Frete de compra" },
                { "OBSERVACOES_LIVROS", "S" }, { "TOTAL_FCP_UF_DESTINO", 8 }, { "TOTAL_ICMS_UF_DESTINO", 40 },
                { "TOTAL_ICMS_UF_REMETENTE", 0 }, { "ALIQUOTA_INTERNA_DESTINO", 17 }, { "ID_CATEGORIA", 2 },
                { "CST_ICMS", "000" }, { "CFOP", "2353" }, { "ALIQUOTA_ICMS", 12 },
                { "DIFERENCIAL_ALIQUOTA_ICMS", 5 } },
            { { { "ID_ITEM_NOTA", 1 }, { "CODIGO_MATERIAL", 3000 }, { "BASE_CALCULO_ICMS", 600 },
                  { "VALOR_ICMS", 72 }, { "VALOR_CONTABIL", 600 }, { "BASE_CALCULO_DIFERENCIAL", 600 },
                  { "VALOR_ICMS_DIFERENCIAL", 30 }, { "COD_AJUSTE_DIFAL", "MS70000001" },
                  { "CONTA_CONTABIL", "3.1.01" } },
                { { "ID_ITEM_NOTA", 2 }, { "CODIGO_PRODUTO", "101" }, { "CODIGO_MATERIAL", 1000 },
                    { "BASE_CALCULO_ICMS", 400 }, { "VALOR_ICMS", 48 }, { "VALOR_CONTABIL", 400 },
                    { "BASE_CALCULO_DIFERENCIAL", 400 }, { "VALOR_ICMS_DIFERENCIAL", 20 },
                    { "CONTA_CONTABIL", "3.1.02" } } });
        // The id 3000200001 appears in D195 as 200001. The second argument is the document's
        // ID_NOTA_FISCAL, not its sequence number 701.
        observacao(3000200001, 9101001, QStringLiteral("Frete sobre compras"));
        // CR and LF each become a blank, which gives "Segunda  observação" with two of them; a
        // break kept in the text would split the line of the file.
        observacao(3000200002, 9101001, QStringLiteral("Segunda\r\nobservação"));

        // Issued transport documents, one per model.
        const Colunas saida = { { "CODIGO_EMPRESA", 1 }, { "SERIE", "1" }, { "COD_SIT", "00" },
            { "SITUACAO_NFE", "A" }, { "CST_ICMS", "000" }, { "ALIQUOTA_ICMS", 12 } };
        // Model 08. Freight mode "0" is written as 1 in field 17 and the "1" of the entry above as
        // 2, while the "9" of document 121 stays 9. The total 1500.456 is truncated to 1500,45 in
        // D100 but rounded to 1500,46 in D190.
        nota(true,
            saida
                + Colunas { { "ID_NOTA_FISCAL", 9102001 }, { "SEQUENCIAL_NOTA", 801 }, { "MODELO", "08" },
                    { "NUMERO", "120" }, { "DATA_EMISSAO", "2023-01-12" },
                    { "DATA_SAIDA_ENTRADA", "2023-01-13" }, { "UF", "PE" }, { "ID_ENTIDADE", 22 },
                    { "MODALIDADE_FRETE", "0" }, { "CODIGO_MUNICIPIO", 2611606 }, { "VALOR_TOTAL", 1500.456 },
                    { "CFOP", "6353" } },
            { { { "ID_ITEM_NOTA", 1 }, { "BASE_CALCULO_ICMS", 1500.456 }, { "VALOR_ICMS", 180.05 },
                { "VALOR_CONTABIL", 1500.456 }, { "VALOR_ICMS_ISENTAS", 0 } } });
        // SEQUENCIAL_NOTA_SAIDA_FRETE ties the freight to document 801, and SEQUENCIAL_NOTA_SAIDA
        // names the carried note that D162 describes. The plate is trimmed and cut to seven
        // characters with its case kept, " abc1d234 " to "abc1d23"; expenses of 20.009 are
        // truncated to 20,00.
        frete({ { "SEQUENCIAL_FRETE_CTRC", 1 }, { "SEQUENCIAL_NOTA_SAIDA_FRETE", 801 },
            { "SEQUENCIAL_NOTA_SAIDA", 602 }, { "ID_ENTIDADE_REMETENTE", 20 },
            { "ID_ENTIDADE_DESTINATARIO", 22 }, { "CODIGO_CIDADE_COLETA", 1 }, { "CODIGO_CIDADE_ENTREGA", 3 },
            { "PLACA", " abc1d234 " }, { "UF_PLACA", "MS" }, { "QUEMPAGA", 0 },
            { "VALOR_TOTAL_FRETE", 1500.456 }, { "VALOR_SEC_CAT", 10 }, { "VALOR_DESPESAS", 20.009 },
            { "VALOR_PEDAGIO", 30.5 } });
        // Model 07 with items of CST 040 and 140. D190 has a single "040" line for both, 50.129 +
        // 25 = 75.129, rounded to 75,13. The D110 lines show the product code where there is one,
        // "101", and otherwise "M" with the material code.
        nota(true,
            saida
                + Colunas { { "ID_NOTA_FISCAL", 9102002 }, { "SEQUENCIAL_NOTA", 802 }, { "MODELO", "07" },
                    { "NUMERO", "121" }, { "DATA_EMISSAO", "2023-01-14" }, { "UF", "MS" },
                    { "ID_ENTIDADE", 21 }, { "MODALIDADE_FRETE", "9" }, { "CODIGO_MUNICIPIO", 5002704 },
                    { "VALOR_TOTAL", 75.129 }, { "CFOP", "5353" }, { "ALIQUOTA_ICMS", 0 },
                    { "BASE_CALCULO_ICMS", 0 }, { "VALOR_ICMS", 0 } },
            { { { "ID_ITEM_NOTA", 1 }, { "CODIGO_PRODUTO", "101" }, { "CODIGO_MATERIAL", 1000 },
                  { "CST_ICMS", "040" }, { "VALOR_CONTABIL", 50.129 } },
                { { "ID_ITEM_NOTA", 2 }, { "CODIGO_MATERIAL", 2000 }, { "CST_ICMS", "140" },
                    { "VALOR_CONTABIL", 25 } } });
        // D120 takes the plate and its state from this row. No carried note is named.
        frete({ { "SEQUENCIAL_FRETE_CTRC", 2 }, { "SEQUENCIAL_NOTA_SAIDA_FRETE", 802 },
            { "ID_ENTIDADE_REMETENTE", 21 }, { "ID_ENTIDADE_DESTINATARIO", 21 },
            { "CODIGO_CIDADE_COLETA", 1 }, { "CODIGO_CIDADE_ENTREGA", 1 }, { "PLACA", "XYZ9A87" },
            { "UF_PLACA", "MS" }, { "QUEMPAGA", 1 }, { "VALOR_TOTAL_FRETE", 75.129 } });
        // Model 09. No freight mode is given, so field 17 of its D100 stays empty.
        nota(true,
            saida
                + Colunas { { "ID_NOTA_FISCAL", 9102003 }, { "SEQUENCIAL_NOTA", 803 }, { "MODELO", "09" },
                    { "NUMERO", "122" }, { "DATA_EMISSAO", "2023-01-15" }, { "UF", "MS" },
                    { "ID_ENTIDADE", 21 }, { "CODIGO_MUNICIPIO", 5002704 }, { "VALOR_TOTAL", 300 },
                    { "CFOP", "5353" } },
            { { { "ID_ITEM_NOTA", 1 }, { "BASE_CALCULO_ICMS", 300 }, { "VALOR_ICMS", 36 },
                { "VALOR_CONTABIL", 300 } } });
        // Carries note 601, whose amounts the script does not set: its D162 shows zeros. The
        // collection city 2 does not reach the D100 either, which has 5002704 at both ends.
        frete({ { "SEQUENCIAL_FRETE_CTRC", 3 }, { "SEQUENCIAL_NOTA_SAIDA_FRETE", 803 },
            { "SEQUENCIAL_NOTA_SAIDA", 601 }, { "ID_ENTIDADE_REMETENTE", 20 },
            { "ID_ENTIDADE_DESTINATARIO", 21 }, { "CODIGO_CIDADE_COLETA", 2 }, { "CODIGO_CIDADE_ENTREGA", 1 },
            { "PLACA", "QWE1234" }, { "UF_PLACA", "SP" }, { "QUEMPAGA", 1 }, { "VALOR_TOTAL_FRETE", 300 } });
        // Model 67. Its series "1" is written "001", as for the CT-e, whereas models 07, 08, 09
        // and 63 keep "1".
        nota(true,
            saida
                + Colunas { { "ID_NOTA_FISCAL", 9102004 }, { "SEQUENCIAL_NOTA", 804 }, { "MODELO", "67" },
                    { "NUMERO", "123" }, { "DATA_EMISSAO", "2023-01-16" }, { "UF", "PE" },
                    { "ID_ENTIDADE", 22 }, { "CODIGO_MUNICIPIO", 2611606 }, { "VALOR_TOTAL", 200 },
                    { "CFOP", "6353" } },
            { { { "ID_ITEM_NOTA", 1 }, { "BASE_CALCULO_ICMS", 200 }, { "VALOR_ICMS", 24 },
                { "VALOR_CONTABIL", 200 } } });
        // The last two fields of the D100 come from this row: 5002704 and 3550308, not the 2611606
        // that the note has as CODIGO_MUNICIPIO.
        cte(1, 804, kChave67, 5002704, 3550308);
        // Model 63 gets no D190, although its item has base, rate and ICMS like the others.
        nota(true,
            saida
                + Colunas { { "ID_NOTA_FISCAL", 9102005 }, { "SEQUENCIAL_NOTA", 805 }, { "MODELO", "63" },
                    { "NUMERO", "124" }, { "DATA_EMISSAO", "2023-01-17" }, { "UF", "MS" },
                    { "ID_ENTIDADE", 21 }, { "CODIGO_MUNICIPIO", 5002704 }, { "VALOR_TOTAL", 100 },
                    { "CFOP", "5353" }, { "OBSERVACOES_LIVROS", "S" } },
            { { { "ID_ITEM_NOTA", 1 }, { "BASE_CALCULO_ICMS", 100 }, { "VALOR_ICMS", 12 },
                { "VALOR_CONTABIL", 100 } } });
        frete({ { "SEQUENCIAL_FRETE_CTRC", 4 }, { "SEQUENCIAL_NOTA_SAIDA_FRETE", 805 },
            { "SEQUENCIAL_NOTA_SAIDA", 601 }, { "ID_ENTIDADE_REMETENTE", 20 },
            { "ID_ENTIDADE_DESTINATARIO", 21 } });
        observacao(3000200003, 9102005, QStringLiteral("Bilhete de passagem"));
        // An issued CT-e to PE with the destination's share and a FUNDERSUL value.
        nota(true,
            saida
                + Colunas { { "ID_NOTA_FISCAL", 9102006 }, { "SEQUENCIAL_NOTA", 806 }, { "MODELO", "57" },
                    { "NUMERO", "125" }, { "DATA_EMISSAO", "2023-01-18" }, { "UF", "PE" },
                    { "ID_ENTIDADE", 22 }, { "CODIGO_MUNICIPIO", 2611606 }, { "VALOR_TOTAL", 400 },
                    { "CFOP", "6353" }, { "OBSERVACOES_LIVROS", "S" }, { "TOTAL_FCP_UF_DESTINO", 5 },
                    { "TOTAL_ICMS_UF_DESTINO", 30 }, { "TOTAL_ICMS_UF_REMETENTE", 0 },
                    { "ALIQUOTA_INTERNA_DESTINO", 18 }, { "ID_CATEGORIA", 30 } },
            { { { "ID_ITEM_NOTA", 1 }, { "CODIGO_MATERIAL", 4000 }, { "BASE_CALCULO_ICMS", 400 },
                { "VALOR_ICMS", 48 }, { "VALOR_CONTABIL", 400 }, { "VALOR_FUNDERSUL", 6.129 } } });
        cte(2, 806, kChave57, 5002704, 2611606);
        // No cities here: those of a CT-e come from its CTE row.
        frete({ { "SEQUENCIAL_FRETE_CTRC", 5 }, { "SEQUENCIAL_NOTA_SAIDA_FRETE", 806 },
            { "SEQUENCIAL_NOTA_SAIDA", 602 }, { "ID_ENTIDADE_REMETENTE", 20 },
            { "ID_ENTIDADE_DESTINATARIO", 22 }, { "PLACA", "JKL5678" } });
        observacao(3000200004, 9102006, QStringLiteral("CT-e emitido"));
        // Cancelled: a CT-e and a model "55" document routed to D100, both with a key.
        const Colunas cancelada = { { "COD_SIT", "02" }, { "SITUACAO_NFE", "C" }, { "UF", "PE" },
            { "ID_ENTIDADE", 22 }, { "CFOP", "6353" }, { "VALOR_TOTAL", 0 }, { "BASE_CALCULO_ICMS", 0 },
            { "VALOR_ICMS", 0 }, { "OBSERVACOES_LIVROS", "S" }, { "ID_ITEM_NOTA", 1 } };
        // A later column replaces an earlier one of the same name in nota(), so cancelada has to
        // be added after saida: its COD_SIT "02" then wins over "00". The single empty item makes
        // one row; an empty list of items would insert nothing.
        nota(true,
            saida + cancelada
                + Colunas { { "ID_NOTA_FISCAL", 9102007 }, { "SEQUENCIAL_NOTA", 807 }, { "MODELO", "57" },
                    { "NUMERO", "126" }, { "DATA_EMISSAO", "2023-01-19" } },
            { {} });
        cte(3, 807, kChaveCancelada57, 5002704, 2611606);
        // This text must not come out: the cancelled document is a single line in spite of its
        // books flag and its observation.
        observacao(3000200005, 9102007, QStringLiteral("Cancelado"));
        nota(true,
            saida + cancelada
                + Colunas { { "ID_NOTA_FISCAL", 9102008 }, { "SEQUENCIAL_NOTA", 808 }, { "MODELO", "55" },
                    { "NUMERO", "127" }, { "DATA_EMISSAO", "2023-01-19" } },
            { {} });
        // The model 55 document has a CTE row with a key too, so the empty key field of its D100
        // follows from the model, not from lacking data.
        cte(4, 808, kChaveCancelada55, 5002704, 2611606);

        // Communication bills: an issued one of two items (two accounts,
        // ICMS with a third decimal), one taken in, one of a profile-B issuer.
        nota(true,
            { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9103001 }, { "SEQUENCIAL_NOTA", 901 },
                { "MODELO", "22" }, { "SERIE", "U 1" }, { "NUMERO", "5001" }, { "COD_SIT", "00" },
                { "SITUACAO_NFE", "A" }, { "DATA_EMISSAO", "2023-01-20" },
                { "DATA_SAIDA_ENTRADA", "2023-01-20" }, { "REGISTRO_EFD", "D500" }, { "IND_PERFIL", "A" },
                { "ID_ENTIDADE", 21 }, { "TIPO_DOCUMENTO", 1 }, { "VALOR_TOTAL", 200 },
                { "CODIGO_MATERIAL", 4000 }, { "UNIDADE_MEDIDA", " UN " }, { "CST_ICMS", "000" },
                { "CFOP", "5303" }, { "ALIQUOTA_ICMS", 25 }, { "BASE_CALCULO_ICMS", 40.02 },
                { "VALOR_CONTABIL", 100 } },
            { { { "ID_ITEM_NOTA", 1 }, { "QUANTIDADE", 1 }, { "TOTAL_ITEM", 100.005 },
                  { "VALOR_ICMS", 10.005 }, { "VALOR_PIS", 0.659 }, { "VALOR_COFINS", 3.039 },
                  { "CONTA_CONTABIL", "4.1" } },
                { { "ID_ITEM_NOTA", 2 }, { "QUANTIDADE", 2 }, { "TOTAL_ITEM", 100 }, { "VALOR_ICMS", 10.009 },
                    { "VALOR_PIS", 0.65 }, { "VALOR_COFINS", 3.03 }, { "CONTA_CONTABIL", "4.2" } } });
        // Taken in, with one item: its D500 is followed directly by D590, without the D510 lines
        // that the issued bill 5001 gets.
        nota(false,
            { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9103002 }, { "SEQUENCIAL_NOTA", 902 },
                { "MODELO", "21" }, { "SERIE", "1" }, { "NUMERO", "7700" }, { "COD_SIT", "00" },
                { "SITUACAO_NFE", "A" }, { "DATA_EMISSAO", "2023-01-03" },
                { "DATA_SAIDA_ENTRADA", "2023-01-04" }, { "REGISTRO_EFD", "D500" }, { "ID_ENTIDADE", 20 },
                { "EMITENTE", 1 }, { "TIPO_DOCUMENTO", 0 }, { "VALOR_TOTAL", 150 }, { "COD_OBS", "103002" },
                { "OBSERVACOES", "Conta de telefone" }, { "CODIGO_MATERIAL", 4000 }, { "CST_ICMS", "090" },
                { "CFOP", "1303" }, { "ALIQUOTA_ICMS", 0 }, { "BASE_CALCULO_ICMS", 0 }, { "VALOR_ICMS", 0 },
                { "VALOR_CONTABIL", 150 } },
            { { { "ID_ITEM_NOTA", 1 } } });
        // Bill 5002 has profile "B" and is missing from the expected block, while 5001 with
        // profile "A" is written.
        nota(true,
            { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9103003 }, { "SEQUENCIAL_NOTA", 903 },
                { "MODELO", "22" }, { "NUMERO", "5002" }, { "COD_SIT", "00" },
                { "DATA_EMISSAO", "2023-01-21" }, { "REGISTRO_EFD", "D500" }, { "IND_PERFIL", "B" },
                { "ID_ENTIDADE", 21 }, { "VALOR_TOTAL", 50 }, { "VALOR_CONTABIL", 50 } },
            { { { "ID_ITEM_NOTA", 1 } } });
    }

    // Table and column names go into the statement as text, the values are bound under the name of
    // their column. A column given twice would stand twice in the statement, so the caller has to
    // pass each name once; nota() sees to that itself.
    void insere(const QString& tabela, const Colunas& valores)
    {
        QStringList nomes;
        QStringList marcas;
        kdb::Params p;
        for (const auto& [nome, valor] : valores) {
            nomes << nome;
            marcas << u':' + nome;
            p.insert(nome, valor);
        }
        db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(tabela, nomes.join(u','), marcas.join(u',')),
            p);
    }
    // One view row per item, each with the document's columns; a D100
    // document unless the columns route it elsewhere.
    void nota(bool saida, const Colunas& documento, const QList<Colunas>& itens)
    {
        // Defaults come first, so that the document can replace them, as the bills do with
        // REGISTRO_EFD "D500".
        Colunas base = { { "REGISTRO_EFD", "D100" }, { "GERAREGISTROITEM", 1 } };
        for (const auto& c : documento) {
            // Dropping the old entry before appending the new one makes the last value win and
            // keeps each name unique, even when the document's own list repeats a name.
            base.removeIf([&](const QPair<QString, QVariant>& b) { return b.first == c.first; });
            base << c;
        }
        for (const Colunas& item : itens) {
            // Each item starts again from the document's columns, so what one item replaces does
            // not leak into the next. In document 121 the common CST "000" gives way to "040" in
            // one row and to "140" in the other.
            Colunas linha = base;
            for (const auto& c : item) {
                linha.removeIf([&](const QPair<QString, QVariant>& b) { return b.first == c.first; });
                linha << c;
            }
            insere(saida ? QStringLiteral("KORVA_FIS.V_NOTA_SAIDA_ICMS")
                         : QStringLiteral("KORVA_FIS.V_NOTA_ENTRADA_ICMS"),
                linha);
        }
    }
    void frete(const Colunas& c) { insere(QStringLiteral("KORVA_PEC.FRETE_CTRC"), c); }
    // nota is the SEQUENCIAL_NOTA here, whereas observacao() takes the ID_NOTA_FISCAL: document
    // 125 is 806 for the one and 9102006 for the other.
    void cte(int id, int nota, const QString& chave, int inicio, int fim)
    {
        insere(QStringLiteral("KORVA_FIS.CTE"),
            { { "SEQUENCIAL_CTE", id }, { "SEQUENCIAL_NOTA_SAIDA", nota }, { "CHAVE_ACESSO", chave },
                { "CODIGO_MUNICIPIO_INICIO", inicio }, { "CODIGO_MUNICIPIO_FIM", fim } });
    }
    // The id is a qint64 because values such as 3000200001 exceed 2147483647, the largest 32-bit
    // int.
    void observacao(qint64 id, int nota, const QString& texto)
    {
        insere(QStringLiteral("KORVA_FIS.OBSERVACAO_LIVRO"),
            { { "ID_OBSERVACAO_LIVRO", id }, { "ID_NOTA_FISCAL", nota }, { "DESCRICAO", texto } });
    }

    // The lines from the opener of a block to its closer.
    static QStringList bloco(const QStringList& arquivo, QChar b)
    {
        qsizetype de = 0;
        while (de < arquivo.size() && reg(arquivo[de]) != QString(b) + QStringLiteral("001"))
            ++de;
        // Without an opener the result is an empty list.
        if (de == arquivo.size())
            return {};
        qsizetype ate = de;
        while (ate >= 0 && ate < arquivo.size() && reg(arquivo[ate]) != QString(b) + QStringLiteral("990"))
            ++ate;
        // Opener and closer are both part of the result. If the closer is missing, ate ends at the
        // size of the file and mid() returns everything from the opener on.
        return arquivo.mid(de, ate - de + 1);
    }
    // A document's line (D100 or D500 by its NUM_DOC) and the lines under it.
    static QStringList documento(const QStringList& blocoD, const QString& numDoc)
    {
        // An empty out means that the document has not been found yet; once it holds the top line,
        // everything up to the next top line belongs to it.
        QStringList out;
        for (const QString& l : blocoD) {
            // D990 counts as a top line, so that the last document of the block does not take in
            // the closer.
            const bool topo = reg(l) == QStringLiteral("D100") || reg(l) == QStringLiteral("D500")
                || reg(l) == QStringLiteral("D990");
            if (topo && !out.isEmpty())
                break;
            // NUM_DOC is field 9 of both D100 and D500. The number is the only thing compared:
            // when a D100 and a D500 share it, the lines of the first one are returned.
            if (!out.isEmpty() || (topo && campo(l, 9) == numDoc))
                out << l;
        }
        return out;
    }
    // Order and repeats are kept, so that two D197 lines between two D195 show as such.
    static QStringList registros(const QStringList& linhas)
    {
        QStringList out;
        for (const QString& l : linhas)
            out << reg(l);
        return out;
    }
    // The values of one field of the lines of a register.
    static QSet<QString> valores(const QStringList& linhas, const QString& r, int n)
    {
        // Empty fields are skipped, because a line may lack a code, as a cancelled D100 lacks its
        // participant, and "" would never be found in block 0.
        QSet<QString> out;
        for (const QString& l : linhas)
            if (reg(l) == r && !campo(l, n).isEmpty())
                out << campo(l, n);
        return out;
    }
};

TEST_F(BlocoDEFD017Test, BlockBIsItsTwoLinesAfterBlock0)
{
    const QStringList got = exporta();
    const qsizetype i = got.indexOf(QStringLiteral("|B001|1|"));
    // indexOf gives -1 when the line is missing, and at 0 there would be no line before it; the
    // ASSERT stops the test before got[i - 1] is read.
    ASSERT_GT(i, 0);
    // The neighbours fix the place: 0990 directly before, C001 directly after the two lines.
    EXPECT_EQ(reg(got[i - 1]), QStringLiteral("0990"));
    EXPECT_EQ(got[i + 1], QStringLiteral("|B990|2|"));
    EXPECT_EQ(reg(got[i + 2]), QStringLiteral("C001"));
    EXPECT_TRUE(got.contains(QStringLiteral("|9900|B001|1|")));
    EXPECT_TRUE(got.contains(QStringLiteral("|9900|B990|1|")));
}

TEST_F(BlocoDEFD017Test, WholeBlockD)
{
    // Fields 11 to 25 of a cancelled D100. The text in front ends with the bar that closes field
    // 10, and each of the 15 bars closes one more empty field.
    const QString vazios15 = QString(15, u'|');
    const QStringList esperado = {
        QStringLiteral("|D001|0|"),
        QStringLiteral(
            "|D100|1|0|22|08|00|1||120||12012023|13012023|||1500,45|0,00|1|1500,45|1500,45|180,05|0,00|||"
            "5002704|2611606|"),
        QStringLiteral("|D130|||1|5002704|2611606|abc1d23|1500,45|10,00|20,00|30,50|0,00|1500,45|MS|"),
        QStringLiteral("|D160||33444555000181|110042490114|3550308|55666777000181|032141840|2611606|"),
        QStringLiteral("|D162|55|1|4502|20012023|1234,56|1200,00|10|500,12|480,00|"),
        QStringLiteral("|D190|000|6353|12,00|1500,46|1500,46|180,05|0,00||"),
        QStringLiteral(
            "|D100|1|0|21|07|00|1||121||14012023||||75,12|0,00|9|75,12|0,00|0,00|0,00|||5002704|5002704|"),
        QStringLiteral("|D110|1|101|50,12|0,00|"),
        QStringLiteral("|D110|2|M2000|25,00|0,00|"),
        QStringLiteral("|D120|5002704|5002704|XYZ9A87|MS|"),
        QStringLiteral("|D190|040|5353|0,00|75,13|0,00|0,00|0,00||"),
        QStringLiteral("|D100|1|0|21|09|00|1||122||15012023||||300,00|0,00||300,00|300,00|36,00|0,00|||"
                       "5002704|5002704|"),
        QStringLiteral("|D160||33444555000181|110042490114|3550308|52998224725||5002704|"),
        QStringLiteral("|D162|55|1|4501|15012023|0,00|0,00|0|0,00|0,00|"),
        QStringLiteral("|D190|000|5353|12,00|300,00|300,00|36,00|0,00||"),
        QStringLiteral(
            "|D100|1|0|22|67|00|001||123|%1|16012023||0||200,00|0,00||200,00|200,00|24,00|0,00|||5002704|"
            "3550308|")
            .arg(kChave67),
        QStringLiteral("|D190|000|6353|12,00|200,00|200,00|24,00|0,00||"),
        QStringLiteral("|D100|1|0|21|63|00|1||124||17012023||||100,00|0,00||100,00|100,00|12,00|0,00|||"
                       "5002704|5002704|"),
        QStringLiteral("|D195|200003|Bilhete de passagem|"),
        QStringLiteral(
            "|D100|1|0|22|57|00|001||125|%1|18012023||0||400,00|0,00||400,00|400,00|48,00|0,00|||5002704|"
            "2611606|")
            .arg(kChave57),
        QStringLiteral("|D101|5,00|30,00|0,00|"),
        QStringLiteral("|D190|000|6353|12,00|400,00|400,00|48,00|0,00||"),
        QStringLiteral("|D195|200004|CT-e emitido|"),
        QStringLiteral("|D197|SP90090104||M4000|0,00|0,00|6,12|0,00|"),
        QStringLiteral("|D100|1|0||57|02|001||126|%1|").arg(kChaveCancelada57) + vazios15,
        QStringLiteral("|D100|1|0||55|02|1||127||") + vazios15,
        QStringLiteral(
            "|D100|0|1|20|57|00|001||3301|%1|08012023|09012023|0||1000,00|0,00|2|1000,00|1000,00|120,00|0,00|"
            "101001|3.1.02|3550308|5002704|")
            .arg(kChaveEntrada),
        QStringLiteral("|D101|8,00|0,00|40,00|"),
        QStringLiteral("|D190|000|2353|12,00|1000,00|1000,00|120,00|0,00||"),
        QStringLiteral("|D195|200001|Frete sobre compras|"),
        QStringLiteral("|D197|MS70000001||M3000|600,00|5,00|30,00|0,00|"),
        QStringLiteral("|D197|MS79999999||101|400,00|5,00|20,00|0,00|"),
        QStringLiteral("|D195|200002|Segunda  observação|"),
        QStringLiteral(
            "|D500|1|0|21|22|00|U1||5001|20012023|20012023|200,00|0,00|200,00|0,00|0,00|0,00|80,04|20,00||1,30|6,06|"
            "4.2|1|"),
        QStringLiteral(
            "|D510|1|M4000|0104|1,000|UN|100,01|0,00|000|5303|40,02|25,00|10,00|0,00|0,00|0|21|0,65|3,03||"),
        QStringLiteral(
            "|D510|2|M4000|0104|2,000|UN|100,00|0,00|000|5303|40,02|25,00|10,00|0,00|0,00|0|21|0,65|3,03||"),
        QStringLiteral("|D590|000|5303|25,00|200,00|80,04|20,01|0,00|0,00|0,00||"),
        QStringLiteral("|D500|0|1|20|21|00|1||7700|03012023|04012023|150,00|0,00|150,00|0,00|0,00|0,00|0,00|0,00|"
                       "103002|0,00|0,00|"
                       "|1|"),
        QStringLiteral("|D590|090|1303|0,00|150,00|0,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|D990|40|"),
    };
    // Bill 5001 shows truncation and rounding side by side: its ICMS of 10.005 and 10.009 count as
    // 10,00 each and give 20,00 in D500, while D590 rounds the raw sum 20.014 to 20,01. The
    // account in its D500 is that of the last item, 4.2; entry 3301 likewise has 3.1.02.
    const QStringList got = bloco(exporta(), u'D');
    // The order is compared as well: issued documents stand before those taken in, and the D500
    // family after the last D100. The 40 in D990 is the length of the list with the opener and
    // D990 itself.
    EXPECT_EQ(got, esperado);
    // Compares the lines with the field table too, so a field left out both by the export and in
    // the list above would still be noticed.
    for (const QString& l : got)
        EXPECT_EQ(campos(l), camposDaTabela(reg(l))) << l.toStdString();
}

// The registers under a transport document follow its model.
TEST_F(BlocoDEFD017Test, EachModelGetsItsRegisters)
{
    // Documents 120, 122, 124 and 125 all have a freight row with a carried note, but only models
    // 08 and 09 turn it into D160 and D162. Entry 3301 has two observations and both its D197
    // lines after the first.
    const struct {
        const char* numDoc;
        const char* modelo;
        QStringList registros;
    } casos[] = {
        { "3301", "57 taken in", { "D100", "D101", "D190", "D195", "D197", "D197", "D195" } },
        { "125", "57 issued", { "D100", "D101", "D190", "D195", "D197" } },
        { "121", "07", { "D100", "D110", "D110", "D120", "D190" } },
        { "120", "08", { "D100", "D130", "D160", "D162", "D190" } },
        { "122", "09", { "D100", "D160", "D162", "D190" } },
        { "123", "67", { "D100", "D190" } },
        { "124", "63", { "D100", "D195" } },
        { "126", "57 cancelled", { "D100" } },
    };
    const QStringList d = bloco(exporta(), u'D');
    // The label goes into the failure message because model 57 occurs three times, taken in,
    // issued and cancelled.
    for (const auto& c : casos)
        EXPECT_EQ(registros(documento(d, QString::fromLatin1(c.numDoc))), c.registros) << c.modelo;
}

// A cancelled document keeps REG to NUM_DOC and CHV_CTE, the latter only for
// a CT-e; everything after it is empty and it has no child line.
TEST_F(BlocoDEFD017Test, CancelledDocumentKeepsItsIdentification)
{
    // The empty key of 127 is an expectation about the export; SetUp does store one for it.
    const struct {
        const char* numDoc;
        const char* modelo;
        const char* serie; // a CT-e's in three positions
        QString chave;
    } casos[] = { { "126", "57", "001", kChaveCancelada57 }, { "127", "55", "1", QString() } };
    const QStringList d = bloco(exporta(), u'D');
    for (const auto& c : casos) {
        const QStringList linhas = documento(d, QString::fromLatin1(c.numDoc));
        // One line means that no child register follows, and it makes linhas[0] valid.
        ASSERT_EQ(linhas.size(), 1) << c.numDoc;
        // Sections 1 to 10 joined by their bars, without the leading one. The empty fourth field
        // is the participant, left out although the row names entity 22. With an empty key the
        // text ends in a bar.
        EXPECT_EQ(linhas[0].section(u'|', 1, 10),
            QStringLiteral("D100|1|0||%1|02|%2||%3|%4")
                .arg(QString::fromLatin1(c.modelo), QString::fromLatin1(c.serie), QString::fromLatin1(c.numDoc),
                     c.chave));
        // From field 11 to the end there are 15 empty fields and the empty text after the last
        // bar, joined by 15 bars.
        EXPECT_EQ(linhas[0].section(u'|', 11), QString(15, u'|'));
    }
}

// One D101 per document, with the document's totals once however many of
// its rows qualify; the totals of an entry change places.
TEST_F(BlocoDEFD017Test, OneD101PerDocument)
{
    const QStringList d = bloco(exporta(), u'D');
    // Both rows of this entry carry the totals 8, 40 and 0; adding them up would give 16 and 80.
    // The 40 of the destination state is written last and the 0 of the sender's before it.
    EXPECT_EQ(documento(d, QStringLiteral("3301")).filter(QStringLiteral("|D101|")),
        QStringList { QStringLiteral("|D101|8,00|0,00|40,00|") });
    // An issued document keeps the stored order, 5, 30 and 0.
    EXPECT_EQ(documento(d, QStringLiteral("125")).filter(QStringLiteral("|D101|")),
        QStringList { QStringLiteral("|D101|5,00|30,00|0,00|") });
    // A participant in the company's own state gets none.
    script(QStringLiteral(
        R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET UF = 'MS' WHERE ID_NOTA_FISCAL = 9102006)"));
    // Exported anew, since d was taken before the update. The participant is still entity 22, so
    // it is the UF of the note that decides.
    EXPECT_TRUE(
        documento(bloco(exporta(), u'D'), QStringLiteral("125")).filter(QStringLiteral("|D101|")).isEmpty());
}

// The adjustments of a document are declared once: after its first
// observation, never after the second.
TEST_F(BlocoDEFD017Test, AdjustmentsFollowTheFirstObservationOnly)
{
    // Inserted last, but with an id below the two from SetUp. It comes out first, so the
    // observations follow their ids and the adjustments move under this one.
    observacao(3000200000, 9101001, QStringLiteral("Primeira"));
    const QStringList linhas = documento(bloco(exporta(), u'D'), QStringLiteral("3301"));
    EXPECT_EQ(
        registros(linhas), (QStringList { "D100", "D101", "D190", "D195", "D197", "D197", "D195", "D195" }));
    EXPECT_EQ(campo(linhas[3], 2), QStringLiteral("200000"));
}

// Two item rows with the same adjustment (same code, item and amounts) are
// two lines, in either branch: none is lost to another that looks alike.
TEST_F(BlocoDEFD017Test, EqualAdjustmentRowsAreEachALine)
{
    // Copying through a temporary table keeps the columns equal without naming them. Only the item
    // number changes, to one not yet used: 3 beside the entry's items 1 and 2, and 2 beside the
    // single item of the issued document.
    script(QStringLiteral(R"SQL(
CREATE TEMP TABLE ENTRADA AS SELECT * FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS"
 WHERE ID_NOTA_FISCAL = 9101001 AND ID_ITEM_NOTA = 2;
UPDATE ENTRADA SET ID_ITEM_NOTA = 3;
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SELECT * FROM ENTRADA;
CREATE TEMP TABLE SAIDA AS SELECT * FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE ID_NOTA_FISCAL = 9102006;
UPDATE SAIDA SET ID_ITEM_NOTA = 2;
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" SELECT * FROM SAIDA;
)SQL"));
    const QStringList d = bloco(exporta(), u'D');
    // The copied item has no code of its own and takes MS79999999 from its category. Two lines of
    // 400,00 are expected, neither one alone nor a sum of 800,00.
    EXPECT_EQ(documento(d, QStringLiteral("3301")).filter(QStringLiteral("|D197|")),
        (QStringList { QStringLiteral("|D197|MS70000001||M3000|600,00|5,00|30,00|0,00|"),
            QStringLiteral("|D197|MS79999999||101|400,00|5,00|20,00|0,00|"),
            QStringLiteral("|D197|MS79999999||101|400,00|5,00|20,00|0,00|") }));
    // The value of 6.129 is truncated on each line by itself, giving 6,12 twice.
    EXPECT_EQ(documento(d, QStringLiteral("125")).filter(QStringLiteral("|D197|")),
        (QStringList { QStringLiteral("|D197|SP90090104||M4000|0,00|0,00|6,12|0,00|"),
            QStringLiteral("|D197|SP90090104||M4000|0,00|0,00|6,12|0,00|") }));
}

// A rate or a base reduction of 100 000 or more is written whole.
TEST_F(BlocoDEFD017Test, LargeRatesAndReductionsInD190)
{
    // The amounts also test the rounding at the third decimal: 123456.785 gives 123456,79 and
    // 99999.995 carries over to 100000,00. Such halves have no exact double, so the expected texts
    // ask for decimal rounding, half up.
    const struct {
        double aliquota;
        double reducao;
        const char* aliq;
        const char* red;
    } casos[] = {
        { 12, 123456.785, "12,00", "123456,79" },
        { 100000, 99999.995, "100000,00", "100000,00" },
        { 7.005, 1e6 + 0.005, "7,01", "1000000,01" },
    };
    int n = 0;
    // n numbers the documents 801, 802 and 803 and keeps their ids apart.
    for (const auto& c : casos) {
        ++n;
        nota(true,
            { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9104000 + n }, { "SEQUENCIAL_NOTA", 1000 + n },
                { "MODELO", "09" }, { "NUMERO", QStringLiteral("80%1").arg(n) }, { "COD_SIT", "00" },
                { "DATA_EMISSAO", "2023-01-25" }, { "ID_ENTIDADE", 21 }, { "CST_ICMS", "020" },
                { "CFOP", "5353" }, { "ALIQUOTA_ICMS", c.aliquota },
                { "VALOR_REDUCAO_BASE_CALCULO", c.reducao }, { "VALOR_CONTABIL", 100 } },
            { { { "ID_ITEM_NOTA", 1 } } });
    }
    const QStringList d = bloco(exporta(), u'D');
    // Starts again from 0, so that each case meets the document inserted for it; both loops have
    // to run through the cases in the same order.
    n = 0;
    for (const auto& c : casos) {
        ++n;
        const QStringList d190 = documento(d, QStringLiteral("80%1").arg(n)).filter(QStringLiteral("|D190|"));
        // d190[0] needs the line. Exactly one is expected, as each document has a single item row.
        ASSERT_EQ(d190.size(), 1) << c.red;
        // In D190 the rate is field 4 and the base reduction field 8.
        EXPECT_EQ(campo(d190[0], 4), QString::fromLatin1(c.aliq));
        EXPECT_EQ(campo(d190[0], 8), QString::fromLatin1(c.red));
    }
}

// Null amounts, a participant that is not registered and a freight without
// data still give whole lines.
TEST_F(BlocoDEFD017Test, BadInputGivesSoundLines)
{
    // COD_SIT, the series and all amounts are left out, and entity 999 is not registered. The two
    // rows without values have the same key for D190 and end up in one line.
    nota(true,
        { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9105001 }, { "SEQUENCIAL_NOTA", 1101 },
            { "MODELO", "08" }, { "NUMERO", "130" }, { "DATA_EMISSAO", "2023-01-26" },
            { "ID_ENTIDADE", 999 } },
        { { { "ID_ITEM_NOTA", 1 } }, { { "ID_ITEM_NOTA", 2 } } });
    // Only the link to the document is filled, which is enough for the D130 and D160 lines to
    // appear.
    frete({ { "SEQUENCIAL_FRETE_CTRC", 9 }, { "SEQUENCIAL_NOTA_SAIDA_FRETE", 1101 } });
    const QStringList linhas = documento(bloco(exporta(), u'D'), QStringLiteral("130"));
    // Missing data has its fixed forms here: COD_SIT "00", CST "040", the payer field of D130 as
    // 2, amounts as 0,00. The unregistered participant and the unknown destination leave their
    // fields empty, while 5002704 still stands as the origin.
    EXPECT_EQ(linhas,
        (QStringList {
            QStringLiteral("|D100|1|0||08|00|||130||26012023||||0,00|0,00||0,00|0,00|0,00|0,00|||5002704||"),
            QStringLiteral("|D130|||2||||0,00|0,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral("|D160||||||||"),
            QStringLiteral("|D190|040||0,00|0,00|0,00|0,00|0,00||"),
        }));
    for (const QString& l : linhas)
        EXPECT_EQ(campos(l), camposDaTabela(reg(l))) << l.toStdString();
}

// Entries of block D are in the period by the later of their entry and
// emission dates.
TEST_F(BlocoDEFD017Test, EntriesByTheLaterOfTheirDates)
{
    // A time of day does not push a date out: 31/01 at 18:00 is inside, and 31/12 at 23:59:59
    // stays in the old year. The first two cases have one date in December and one in January, in
    // either order, and both count.
    const struct {
        const char* emissao;
        const char* entrada;
        bool noPeriodo;
    } casos[] = {
        { "2022-12-30", "2023-01-02", true },
        { "2023-01-03", "2022-12-31", true },
        { "2023-01-31", "2023-01-31 18:00:00", true },
        { "2023-01-31", "2023-02-01", false },
        { "2022-12-20", "2022-12-31 23:59:59", false },
    };
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        // Each case goes in as a D100 and as a D500. The comparison with '5' adds 1 to the ids of
        // the D500, so case 1 takes 9106010 and 9106011, while both share the number "91".
        for (const char* registro : { "D100", "D500" })
            nota(false,
                { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9106000 + 10 * n + (registro[1] == '5') },
                    { "SEQUENCIAL_NOTA", 1200 + 10 * n + (registro[1] == '5') },
                    { "MODELO", registro[1] == '5' ? "21" : "57" },
                    { "NUMERO", QStringLiteral("9%1").arg(n) }, { "COD_SIT", "00" },
                    { "DATA_EMISSAO", c.emissao }, { "DATA_SAIDA_ENTRADA", c.entrada },
                    { "REGISTRO_EFD", registro }, { "ID_ENTIDADE", 20 } },
                { { { "ID_ITEM_NOTA", 1 } } });
    }
    const QStringList d = bloco(exporta(), u'D');
    n = 0;
    for (const auto& c : casos) {
        ++n;
        QStringList achados;
        // documento() would stop at the D500, because the two documents of a case have the same
        // number; this loop goes over the whole block and collects both top lines.
        for (const QString& l : d)
            if (campo(l, 9) == QStringLiteral("9%1").arg(n))
                achados << reg(l);
        // Both registers are expected or neither, so the rule of the later date has to hold for
        // D100 and D500 alike.
        EXPECT_EQ(achados, c.noPeriodo ? (QStringList { "D100", "D500" }) : QStringList())
            << c.emissao << " " << c.entrada;
    }
}

// A document whose company's postal code gives no city is left out of D100
// and listed in key 19 for the inconsistency report.
TEST_F(BlocoDEFD017Test, DocumentWithoutCityGoesToItsKey)
{
    // The two cases fail at different steps: the first postal code is not in the CEP table, the
    // second is there with a null city.
    const struct {
        const char* nome;
        const char* sql;
    } casos[] = {
        { "unknown postal code",
            R"(UPDATE "KORVA_FIS.EMPRESA" SET CEP = '88888-000' WHERE CODIGO_EMPRESA = 2)" },
        { "postal code without city",
            R"(INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('88888-001', NULL);
                                        UPDATE "KORVA_FIS.EMPRESA" SET CEP = '88888-001' WHERE CODIGO_EMPRESA = 2)" },
    };
    nota(true,
        { { "CODIGO_EMPRESA", 2 }, { "ID_NOTA_FISCAL", 9107001 }, { "SEQUENCIAL_NOTA", 850 },
            { "MODELO", "08" }, { "NUMERO", "140" }, { "COD_SIT", "00" }, { "DATA_EMISSAO", "2023-01-27" },
            { "ID_ENTIDADE", 21 } },
        { { { "ID_ITEM_NOTA", 1 } } });
    nota(false,
        { { "CODIGO_EMPRESA", 2 }, { "ID_NOTA_FISCAL", 9107002 }, { "SEQUENCIAL_NOTA", 851 },
            { "MODELO", "57" }, { "NUMERO", "141" }, { "COD_SIT", "00" }, { "DATA_EMISSAO", "2023-01-27" },
            { "DATA_SAIDA_ENTRADA", "2023-01-28" }, { "ID_ENTIDADE", 20 } },
        { { { "ID_ITEM_NOTA", 1 } } });
    // A control with the company's postal code still intact: without it the later checks for an
    // absent 140 would also pass if the document were never written for another reason.
    ASSERT_FALSE(documento(bloco(exporta(), u'D'), QStringLiteral("140")).isEmpty())
        << "with its city it is written";
    EXPECT_TRUE(scratch(efd::ChaveDocumentoSemCidade).isEmpty());
    // The cases change the same company one after the other, and every case exports again.
    for (const auto& c : casos) {
        script(QString::fromUtf8(c.sql));
        const QStringList d = bloco(exporta(), u'D');
        EXPECT_TRUE(documento(d, QStringLiteral("140")).isEmpty()) << c.nome;
        EXPECT_TRUE(documento(d, QStringLiteral("141")).isEmpty()) << c.nome;
        // Document 120 belongs to company 1 and keeps its five lines, so the loss is limited to
        // the company without a city.
        EXPECT_EQ(documento(d, QStringLiteral("120")).size(), 5) << c.nome;
        // An entry is E or S, for taken in or issued, and the SEQUENCIAL_NOTA. The second case
        // expects the same two entries, not four, so the key must not pile up over several
        // exports.
        EXPECT_EQ(scratch(efd::ChaveDocumentoSemCidade),
            (QStringList { QStringLiteral("E|851"), QStringLiteral("S|850") }))
            << c.nome;
    }
}

// Block 9 declares every register of block D as written; key 2 holds the
// D100 family only when D100 had documents, the D500 family always.
TEST_F(BlocoDEFD017Test, CountsOfBlockD)
{
    // The scripts build on each other: "no documents" deletes only the D500 rows, because the case
    // before it has already removed the D100 ones. The order of the cases therefore matters.
    const struct {
        const char* nome;
        const char* sql;
        const char* d001;
        bool familiaD100;
    } casos[] = {
        { "all documents", "", "|D001|0|", true },
        { "bills only", R"(DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE REGISTRO_EFD = 'D100';
                          DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE REGISTRO_EFD = 'D100')",
            "|D001|0|", false },
        { "no documents", R"(DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE REGISTRO_EFD = 'D500';
                            DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE REGISTRO_EFD = 'D500')",
            "|D001|1|", false },
    };
    const QStringList familiaD100
        = { "D100", "D101", "D110", "D120", "D130", "D160", "D162", "D190", "D195", "D197" };
    for (const auto& c : casos) {
        script(QString::fromUtf8(c.sql));
        const QStringList got = exporta();
        const QStringList d = bloco(got, u'D');
        EXPECT_EQ(d.first(), QString::fromLatin1(c.d001)) << c.nome;
        // d runs from D001 to D990 with both ends, so its size is the number that D990 has to
        // declare.
        EXPECT_EQ(d.last(), QStringLiteral("|D990|%1|").arg(d.size())) << c.nome;
        QHash<QString, int> escritas;
        for (const QString& l : d)
            ++escritas[reg(l)];
        // Compares each 9900 line with the lines counted in the block and strikes its register
        // off, so whatever is left in escritas was written without being declared.
        for (const QString& l : got.filter(QStringLiteral("|9900|D"))) {
            EXPECT_EQ(campo(l, 3).toInt(), escritas.value(campo(l, 2))) << c.nome << " " << l.toStdString();
            escritas.remove(campo(l, 2));
        }
        EXPECT_TRUE(escritas.isEmpty())
            << c.nome << ": without 9900 " << escritas.keys().join(u' ').toStdString();
        // The entries are "register|count"; the text before the bar is the register.
        QSet<QString> chave2;
        for (const QString& r : scratch(efd::ChaveContagem))
            chave2 << r.section(u'|', 0, 0);
        // Checked both ways: with bills alone the block has data, and still none of the D100
        // family may be in the key.
        for (const QString& r : familiaD100)
            EXPECT_EQ(chave2.contains(r), c.familiaD100) << c.nome << " " << r.toStdString();
        // These five are expected in every case, even with no bill left, when D500, D510 and D590
        // have no line in the file.
        for (const char* r : { "D001", "D500", "D510", "D590", "D990" })
            EXPECT_TRUE(chave2.contains(QString::fromLatin1(r))) << c.nome << " " << r;
    }
}

// Participants, items, observations and texts of block D are those block 0 lists.
TEST_F(BlocoDEFD017Test, CodesReachBlock0)
{
    const QStringList got = exporta();
    const QStringList d = bloco(got, u'D');
    // Each row names the register of block 0 and the field with its code, then the fields of block
    // D that use it. In D510 the participant is field 17, in D500 the observation code field 20.
    const struct {
        const char* deBloco0;
        int campo0;
        QList<QPair<const char*, int>> usos;
    } casos[] = {
        { "0150", 2, { { "D100", 4 }, { "D500", 4 }, { "D510", 17 } } },
        { "0200", 2, { { "D110", 3 }, { "D197", 4 }, { "D510", 3 } } },
        { "0450", 2, { { "D100", 22 }, { "D500", 20 } } },
        { "0460", 2, { { "D195", 2 } } },
    };
    for (const auto& c : casos) {
        // Taken from the whole file, since block 0 is not part of d. The check goes one way: block
        // 0 may list codes that block D does not use.
        const QSet<QString> listados = valores(got, QString::fromLatin1(c.deBloco0), c.campo0);
        for (const auto& [r, n] : c.usos) {
            const QSet<QString> usados = valores(d, QString::fromLatin1(r), n);
            // An empty set would let the loop below pass without a check, which would also happen
            // if a field number were wrong and met only blanks.
            EXPECT_FALSE(usados.isEmpty()) << r;
            for (const QString& v : usados)
                EXPECT_TRUE(listados.contains(v))
                    << r << " field " << n << ": " << v.toStdString() << " not in " << c.deBloco0;
        }
    }
}

// An item named only by the D197 of a CT-e taken in still has its 0200 and
// its unit's 0190: block 0 reads the transport entries with DIFAL.
TEST_F(BlocoDEFD017Test, ItemOfAnAdjustmentOfATransportEntryIsInBlock0)
{
    // Material 3900 and unit TN are new here and used by no other row of this test class, so their
    // lines in block 0 can only come from the entry below.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('TN', 'Tonelada');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA)
  VALUES (3900, 'Calcário agrícola', 'M', 'TN');
)SQL"));
    // Issued on 30/12 and taken in on 02/01, so it belongs to the month by its entry date. The
    // difference of 5 on a base of 100 at 5 % is what the D197 line must show.
    nota(false,
        { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9101009 }, { "SEQUENCIAL_NOTA", 709 }, { "MODELO", "57" },
            { "SERIE", "1" }, { "NUMERO", "3309" }, { "COD_SIT", "00" }, { "SITUACAO_NFE", "A" },
            { "DATA_EMISSAO", "2022-12-30" }, { "DATA_SAIDA_ENTRADA", "2023-01-02" }, { "UF", "SP" },
            { "ID_ENTIDADE", 20 }, { "EMITENTE", 1 }, { "VALOR_TOTAL", 100 }, { "CST_ICMS", "000" },
            { "CFOP", "2353" }, { "ALIQUOTA_ICMS", 12 }, { "DIFERENCIAL_ALIQUOTA_ICMS", 5 } },
        { { { "ID_ITEM_NOTA", 1 }, { "CODIGO_MATERIAL", 3900 }, { "BASE_CALCULO_ICMS", 100 }, { "VALOR_ICMS", 12 },
            { "VALOR_CONTABIL", 100 }, { "BASE_CALCULO_DIFERENCIAL", 100 }, { "VALOR_ICMS_DIFERENCIAL", 5 },
            { "COD_AJUSTE_DIFAL", "MS70000001" } } });
    // The D197 lines of an entry come out after its first D195, and this observation supplies that
    // D195.
    observacao(3000200009, 9101009, QStringLiteral("Frete do calcário"));
    const QStringList got = exporta();
    EXPECT_TRUE(documento(bloco(got, u'D'), QStringLiteral("3309"))
                    .contains(QStringLiteral("|D197|MS70000001||M3900|100,00|5,00|5,00|0,00|")));
    // Must hold for the loop below to mean anything: without a 0200 line for M3900 the loop would
    // find nothing to compare.
    EXPECT_TRUE(valores(got, QStringLiteral("0200"), 2).contains(QStringLiteral("M3900")));
    EXPECT_TRUE(got.contains(QStringLiteral("|0190|TN|Tonelada|")));
    for (const QString& l : got) {
        // Field 6 of 0200 is the unit, which has to be the same TN that 0190 lists.
        if (reg(l) == QStringLiteral("0200") && campo(l, 2) == QStringLiteral("M3900")) {
            EXPECT_EQ(campo(l, 6), QStringLiteral("TN")) << l.toStdString();
        }
    }
}

// A D195 of a document without OBSERVACOES_LIVROS still finds its code in 0460.
TEST_F(BlocoDEFD017Test, ObservationOfADocumentWithoutTheBooksFlagIsIn0460)
{
    // OBSERVACOES_LIVROS is not among the columns, and the UF is the company's own, so neither the
    // flag nor a difference of rates draws attention to this document.
    nota(false,
        { { "CODIGO_EMPRESA", 1 }, { "ID_NOTA_FISCAL", 9101010 }, { "SEQUENCIAL_NOTA", 710 }, { "MODELO", "57" },
            { "SERIE", "1" }, { "NUMERO", "3310" }, { "COD_SIT", "00" }, { "SITUACAO_NFE", "A" },
            { "DATA_EMISSAO", "2023-01-05" }, { "DATA_SAIDA_ENTRADA", "2023-01-06" }, { "UF", "MS" },
            { "ID_ENTIDADE", 20 }, { "EMITENTE", 1 }, { "VALOR_TOTAL", 80 }, { "CST_ICMS", "000" },
            { "CFOP", "1353" }, { "ALIQUOTA_ICMS", 12 } },
        { { { "ID_ITEM_NOTA", 1 }, { "CODIGO_MATERIAL", 2000 }, { "BASE_CALCULO_ICMS", 80 }, { "VALOR_ICMS", 9.6 },
            { "VALOR_CONTABIL", 80 } } });
    // Id 3000200010 is written as 200010, in D195 and in 0460 alike.
    observacao(3000200010, 9101010, QStringLiteral("Frete sem marca de livros"));
    const QStringList got = exporta();
    EXPECT_TRUE(documento(bloco(got, u'D'), QStringLiteral("3310"))
                    .contains(QStringLiteral("|D195|200010|Frete sem marca de livros|")));
    // Compares the whole line, so the text in 0460 has to agree with that of the D195 and not just
    // the code.
    EXPECT_TRUE(got.contains(QStringLiteral("|0460|200010|Frete sem marca de livros|")));
}

} // namespace
