#pragma once
// The record types of a fixed-width declaration as data: per record its
// type code and its fields in file order, each with name, width and kind.
// The kind decides the padding:
//   Constante  the field's own text, exactly its width (the record type, a fixed code)
//   Texto      blank-filled on the right and cut to the width (RPAD)
//   Inteiro    digits zero-filled on the left; wider or negative raises
//   Valor      cents zero-filled on the left (two implied decimals); wider or negative raises
// A record's width is the sum of its fields: the builder checks every line
// against it. Besides its kind each field has a content (Conteudo) that the
// run checks as the line is written (Verificacao.h): amounts with or
// without sign, identifiers, dates of the period, CFOPs of a direction.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace decl {

struct CampoRegistro {
    enum class Tipo : quint8 { Constante, Texto, Inteiro, Valor };
    // Livre: nothing beyond the kind. An amount field (Tipo::Valor) is Valor
    // unless marked otherwise: a Null is recorded, a negative refused.
    enum class Conteudo : quint8 { Livre, Valor, ValorComSinal, Cnpj, Cpf, CnpjOuCpf, ChaveAcesso, DataNoPeriodo, Cfop };
    QString nome;
    int largura = 0;
    Tipo tipo = Tipo::Texto;
    QString constante; // Constante only
    Conteudo conteudo = Conteudo::Livre;
    // The columns a content compares with (Cfop: the direction "E"/"S";
    // ChaveAcesso: the document's parts).
    QString referencia;

    // The field with its content marked.
    CampoRegistro com(Conteudo c, const char* ref = nullptr) const
    {
        CampoRegistro r = *this;
        r.conteudo = c;
        r.referencia = ref ? QString::fromLatin1(ref) : QString();
        return r;
    }
    // An amount the layout gives as 0 when the source has none (no record of a Null).
    CampoRegistro zeroSeNulo() const { return com(Conteudo::Livre); }

    // The fill character and side of the kind: blanks on the right for texts
    // and constants, zeros on the left for numbers.
    QChar preenchimento() const { return tipo == Tipo::Inteiro || tipo == Tipo::Valor ? u'0' : u' '; }
    bool alinhadoADireita() const { return tipo == Tipo::Inteiro || tipo == Tipo::Valor; }

    static CampoRegistro fixo(const QString& nome, const QString& texto);
    static CampoRegistro texto(const QString& nome, int largura);
    static CampoRegistro inteiro(const QString& nome, int largura);
    static CampoRegistro valor(const QString& nome, int largura);
    // A field always 0 (zeros of its width).
    static CampoRegistro zeros(const QString& nome, int largura);
};

struct DefRegistro {
    QString tipo; // "00", "01", ...
    QList<CampoRegistro> campos;

    int largura() const;
    int indice(const QString& nome) const; // -1 when absent
};

// The fields of a record table as the tables write them, named in Latin-1
// literals.
namespace campo {
inline CampoRegistro fixo(const char* nome, const char* texto)
{
    return CampoRegistro::fixo(QString::fromLatin1(nome), QString::fromLatin1(texto));
}
inline CampoRegistro texto(const char* nome, int largura)
{
    return CampoRegistro::texto(QString::fromLatin1(nome), largura);
}
inline CampoRegistro inteiro(const char* nome, int largura)
{
    return CampoRegistro::inteiro(QString::fromLatin1(nome), largura);
}
inline CampoRegistro valor(const char* nome, int largura)
{
    return CampoRegistro::valor(QString::fromLatin1(nome), largura);
}
inline CampoRegistro zeros(const char* nome, int largura)
{
    return CampoRegistro::zeros(QString::fromLatin1(nome), largura);
}
} // namespace campo

class TabelaRegistros {
public:
    // Throws ErroDeclaracao on a record given twice, a field named twice, a
    // width not above 0 or a constant of another width than its field.
    void adiciona(DefRegistro registro);
    // Throws ErroDeclaracao when the type has no record.
    const DefRegistro& registro(const QString& tipo) const;
    const DefRegistro* busca(const QString& tipo) const;
    QStringList tipos() const { return ordem_; }

private:
    QHash<QString, DefRegistro> registros_;
    QStringList ordem_;
};

} // namespace decl
