#pragma once
// The windows' tests: an ERP database with a small item table, scripted
// dialogs, the error handler recording what reaches the error window, and
// modal windows run by a script instead of a modal loop.
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>

#include <db/DbError.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class WindowsFixture : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(
            "CREATE TABLE ITEM_TESTE (ID NUMBER PRIMARY KEY, NOME TEXT NOT NULL, VALOR NUMBER, DATA DATE,"
            " CHECK (VALOR IS NULL OR VALOR >= 0));"
            "INSERT INTO ITEM_TESTE VALUES (1, 'Alfa', 10.5, '2024-01-05');"
            "INSERT INTO ITEM_TESTE VALUES (2, 'beta', 20, '2024-01-31');"
            "INSERT INTO ITEM_TESTE VALUES (3, 'ABCD', 1234.56, '2024-02-01');"
            "INSERT INTO ITEM_TESTE VALUES (4, 'O''Brien 50%', NULL, NULL);"
            "INSERT INTO ITEM_TESTE VALUES (5, 'xabx_1', 3, '2023-12-31');"));
        dialogs::setErrorHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const kdb::DbError& d) {
                errors << d.databaseText();
            } catch (const std::exception& x) {
                errors << QString::fromUtf8(x.what());
            }
        });
        modal_ = std::make_unique<ModalShow::Scoped>([this](QDialog& d) { return runModal(d); });
    }
    void TearDown() override
    {
        modal_.reset();
        dialogs::setErrorHandler({});
        FrameworkFixture::TearDown();
    }

    // The next modal window runs this script while it is shown; a window the
    // script leaves open is closed as if the modal loop had ended.
    void onModal(std::function<void(QDialog&)> f) { scripts_ << std::move(f); }
    int modalCount() const { return modalCount_; }

    int count(const QString& where = QStringLiteral("1 = 1"))
    {
        return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM ITEM_TESTE WHERE ") + where).toInt();
    }
    QString nome(int id)
    {
        return db()
            .selectValue(QStringLiteral("SELECT NOME FROM ITEM_TESTE WHERE ID = :ID"),
                { { QStringLiteral("ID"), id } })
            .toString();
    }

    QStringList errors;
    dialogs::ScopedScriptedDialogs dialogs_;

private:
    int runModal(QDialog& d)
    {
        ++modalCount_;
        d.setResult(QDialog::Rejected);
        d.show();
        if (!scripts_.isEmpty())
            scripts_.takeFirst()(d);
        if (d.isVisible())
            d.setVisible(false);
        return d.result();
    }

    QList<std::function<void(QDialog&)>> scripts_;
    int modalCount_ = 0;
    std::unique_ptr<ModalShow::Scoped> modal_;
};
