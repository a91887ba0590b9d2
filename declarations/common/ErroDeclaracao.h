#pragma once
// A declaration line that cannot be written as its layout asks: the record,
// the field and the document it belongs to travel with the reason, so the
// message tells the user what to correct. Nothing of that line is written.
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace decl {

class ErroDeclaracao : public std::runtime_error {
public:
    ErroDeclaracao(QString motivo, QString registro = {}, QString campo = {}, QString documento = {})
        : std::runtime_error(texto(motivo, registro, campo, documento).toStdString())
        , motivo_(std::move(motivo))
        , registro_(std::move(registro))
        , campo_(std::move(campo))
        , documento_(std::move(documento))
    {
    }

    const QString& motivo() const { return motivo_; }
    const QString& registro() const { return registro_; }
    const QString& campo() const { return campo_; }
    const QString& documento() const { return documento_; }
    QString mensagem() const { return QString::fromStdString(what()); }

    // "Registro 01, campo RAZAO_SOCIAL, documento empresa 10: <motivo>".
    static QString texto(const QString& motivo, const QString& registro, const QString& campo,
                         const QString& documento)
    {
        QStringList onde;
        if (!registro.isEmpty())
            onde << QStringLiteral("Registro ") + registro;
        if (!campo.isEmpty())
            onde << QStringLiteral("campo ") + campo;
        if (!documento.isEmpty())
            onde << QStringLiteral("documento ") + documento;
        return onde.isEmpty() ? motivo : onde.join(QStringLiteral(", ")) + QStringLiteral(": ") + motivo;
    }

private:
    QString motivo_;
    QString registro_;
    QString campo_;
    QString documento_;
};

} // namespace decl
