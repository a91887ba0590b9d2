#pragma once
// The demo database (created, computed and closed as the demo is) and its
// assessments' files: March 2022 (22003) is the month of layout "016".
#include <efd/frame/LayoutDef.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <QStringList>

#include <functional>
#include <vector>

class Demo2022 : public FrameworkFixture {
protected:
    void SetUp() override;

    // The assessment's file in the layout of its period's code, as the list
    // window computes it, or in the layout given.
    QStringList exporta(int id, std::function<efd::LayoutDef()> dado = {});

    // The demo's meat-packing plant (company 4, assessment 40 of March 2023)
    // computed and closed, as its user does in May.
    void fechaPlanta();

    // A line's fields, REG first.
    static QStringList campos(const QString& linha) { return linha.mid(1, linha.size() - 2).split(u'|'); }
    // The texts of a table of cases.
    static QStringList textos(const std::vector<const char*>& v);
    // The file's lines that begin with one of the beginnings, in file order.
    static QStringList filtradas(const QStringList& arquivo, const QStringList& inicios);

    TempDir dir;
    QString versao; // the period's layout code, as the last exporta() found it
    qsizetype problemas = 0; // the writer's problems of the last run
};
