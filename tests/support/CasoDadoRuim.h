#pragma once
// A table's case of bad data in a declaration run: what the fixture's data
// is made to hold, the inconsistencies the run must record ("record field
// document: reason", in the order recorded) and lines its file must still
// hold. Header only: the run's types are the test's own.
#include <declarations/common/Verificacao.h>

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <ostream>
#include <vector>

struct CasoDadoRuim {
    const char* nome;
    const char* sql;
    std::vector<const char*> esperado;
    std::vector<const char*> linhas = {};
};

inline void PrintTo(const CasoDadoRuim& c, std::ostream* os)
{
    *os << c.nome;
}

// A declaration run's inconsistencies as the cases name them.
inline QStringList textosInconsistencias(const QList<decl::Inconsistencia>& lista)
{
    QStringList textos;
    for (const decl::Inconsistencia& i : lista)
        textos << i.registro + u' ' + i.campo + u' ' + i.documento + QStringLiteral(": ") + i.motivo;
    return textos;
}

// The run recorded exactly the case's inconsistencies; its file holds the case's lines.
inline void confereCaso(const CasoDadoRuim& c, const QStringList& registradas, const QStringList& arquivo)
{
    QStringList esperado;
    for (const char* e : c.esperado)
        esperado << QString::fromUtf8(e);
    EXPECT_EQ(registradas, esperado);
    for (const char* l : c.linhas)
        EXPECT_TRUE(arquivo.contains(QString::fromUtf8(l))) << l << "\n" << arquivo.join(u'\n').toStdString();
}
