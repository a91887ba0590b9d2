#pragma once
// An error of the module's own routines: the message the user reads and, apart
// from it, the technical text (the underlying error, the statement) that the
// error window offers to copy. what() is the message in UTF-8.
#include <QByteArray>
#include <QString>

#include <stdexcept>

class FrameworkError : public std::runtime_error {
public:
    explicit FrameworkError(const QString& message, const QString& technicalText = {})
        : std::runtime_error(message.toUtf8().toStdString())
        , message_(message)
        , technical_(technicalText)
    {
    }

    const QString& message() const { return message_; }
    // Empty when there is nothing beyond the message.
    const QString& technicalText() const { return technical_; }

private:
    QString message_;
    QString technical_;
};
