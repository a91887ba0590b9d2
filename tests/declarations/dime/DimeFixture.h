#pragma once
// A small group in Santa Catarina for the DIME: head office 10 and its
// branch 11 (one CNPJ), company 12 of another CNPJ, the closed assessment
// 500 of March 2023 and a few entries and exits around that month.
#include <framework/support/FrameworkFixture.h>
#include <support/LinhasArquivo.h>
#include <support/TempDir.h>

#include <QFile>
#include <QStringList>

// An amount as the DIME writes it: cents in 17 digits.
inline QString v(qint64 centavos)
{
    return QStringLiteral("%1").arg(centavos, 17, 10, QLatin1Char('0'));
}

class DimeFixture : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, UF) VALUES
  (10, 'Malharia Vale do Itajaí Ltda', '82345678000170', '25.431.876-2', 'SC'),
  (11, 'Malharia Vale do Itajaí Ltda', '82345678000170 ', '254318770', 'SC'),
  (12, 'Outra Empresa Ltda', '77123456000173', '255983115', 'SC');
INSERT INTO "KORVA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA) VALUES (10, 11, 0);
INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF) VALUES
  (1, 10, '2023-01-01', '2023-12-01', 'Marta Ferreira Lopes', '529.982.247-25'),
  (2, 10, '2022-01-01', '2022-12-01', 'Antigo Contador', '314.159.265-90');
INSERT INTO "KORVA_MAT.ESTADO" (UF, NOME, CODIGO_REGIAO_UF) VALUES
  ('SC', 'Santa Catarina', 'S'), ('SP', 'São Paulo', 'SE'), ('PR', 'Paraná', 'S');
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO) VALUES
  (1, 'Outros débitos', 'D', 0), (2, 'Outros créditos', 'C', 0), (3, 'Estorno de créditos', 'C', 1);
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, ANO, MES,
  VALOR_SAIDA, VALOR_ENTRADA, ESTORNO_CREDITO, SALDO_CREDOR_PERIODO_ANTERIOR, TOTAL_DEBITO, TOTAL_CREDITO,
  IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR, DATA_FECHAMENTO) VALUES
  (500, 10, '2023-03-01', '2023-03-31', 2023, 3, 1000, 300, 0, 100.5, 1050, 440.5, 609.5, 0, '2023-04-05');
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR) VALUES
  (1, 500, 1, 50), (2, 500, 2, 40), (3, 500, 3, 7);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO, UF, CFOP,
  SITUACAO_NFE, TIPO_PESSOA, RG_INSCRICAO, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS,
  VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST) VALUES
  (10, 1, '1001', '2023-03-05', 'SC', '5102', 'A', 'J', '255983115', 1000, 1000, 170, 0, 0, 0, 0),
  (11, 2, '2001', '2023-03-10', 'SC', '5.102', 'A', 'J', '255983115', 500, 500, 85, 0, 0, 0, 0),
  (10, 3, '1002', '2023-03-12', 'SP', '6102', 'A', 'F', NULL, 300, 300, 36, 0, 0, 0, 0),
  (10, 4, '1003', '2023-03-20', 'SC', '5102', 'C', 'J', '255983115', 99, 99, 16.83, 0, 0, 0, 0),
  (12, 6, '9001', '2023-03-05', 'SC', '5102', 'A', 'J', '254318762', 777, 777, 0, 0, 0, 0, 0),
  (10, 7, '1005', '2023-04-01', 'SC', '5102', 'A', 'J', '255983115', 555, 555, 0, 0, 0, 0, 0);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, ORIGEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST) VALUES
  (10, 11, '55001', '2023-02-27', '2023-03-02', 'SP', '2102', 'A', 'ES', 2000, 2000, 240, 0, 0, 0, 0),
  (11, 13, '55003', '2023-03-18', '2023-03-18', 'SC', '1556', 'A', 'ES', 150, 0, 0, 0, 150, 0, 0),
  (10, 15, '55005', '2023-03-30', '2023-04-02', 'SP', '2102', 'A', 'ES', 900, 900, 108, 0, 0, 0, 0);
)"));
        arquivo = dir.file(QStringLiteral("DIME.txt"));
    }

    // The lines of the file, each checked to end with CR LF.
    QStringList linhas() const
    {
        return linhasCrLf(arquivo);
    }

    void arquivoAnterior()
    {
        escreveArquivoAnterior(arquivo);
    }

    TempDir dir;
    QString arquivo;
};
