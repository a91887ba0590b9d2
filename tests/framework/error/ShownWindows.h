#pragma once
// Records the windows that would be shown modally, instead of entering their
// modal loop; an optional reaction runs inside the "modal" call.
#include <framework/error/TF_Erro.h>
#include <framework/error/TF_ProcessarContabilizacaoInconsistencia.h>
#include <framework/start/ModalShow.h>

#include <db/Dataset.h>

#include <QDialog>
#include <QPlainTextEdit>

#include <functional>

struct ShownWindow {
    QString className;
    QString caption;
    QString memo;      // TF_Erro
    QString technical; // TF_Erro
    int rows = -1;     // TF_ProcessarContabilizacaoInconsistencia
};

class ShownWindows {
public:
    ShownWindows()
        : scoped_([this](QDialog& d) { return record(d); })
    {
    }
    QList<ShownWindow> shown;
    std::function<void(QDialog&)> reaction;

private:
    int record(QDialog& d)
    {
        ShownWindow w;
        w.className = QString::fromLatin1(d.metaObject()->className());
        w.caption = d.windowTitle();
        if (auto* e = qobject_cast<TF_Erro*>(&d)) {
            w.memo = e->Memo1->toPlainText();
            w.technical = e->sMensagemTecnica;
        }
        if (auto* c = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&d))
            w.rows = c->Q_Inconsistencia.rowCount();
        shown << w;
        if (reaction)
            reaction(d);
        return QDialog::Accepted;
    }
    ModalShow::Scoped scoped_;
};
