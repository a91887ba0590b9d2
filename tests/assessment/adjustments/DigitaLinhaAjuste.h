#pragma once
// Types a line into the line editor as a user does (code, observation, value,
// adjustment code when the editor shows it), leaving it unsaved.
#include <assessment/adjustments/TF_ApuracaoICMSInserirCadHistorico.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

inline void digitaLinhaAjuste(TF_ApuracaoICMSInserirCadHistorico& editor, const QString& codigo,
    const QString& valor, const QString& codigoAjuste)
{
    editor.show();
    QApplication::processEvents();
    editor.edt_Codigo->setFocus();
    QTest::keyClicks(editor.edt_Codigo, codigo);
    editor.memo_Observacao->setFocus(); // leaving the code looks it up
    QTest::keyClicks(editor.memo_Observacao, QStringLiteral("Ajuste digitado"));
    editor.edt_Valor->setFocus();
    QTest::keyClicks(editor.edt_Valor, valor);
    if (editor.edtCodAjuste->isVisible()) {
        editor.edtCodAjuste->setFocus();
        QTest::keyClicks(editor.edtCodAjuste, codigoAjuste);
    }
    editor.edt_Codigo->setFocus();
}

// Shows the editor as the active window and types the code and the value by
// keyboard, leaving the value for the adjustment code as Tab does.
inline void digitaValor(TF_ApuracaoICMSInserirCadHistorico& editor, const QString& codigo, const QString& valor)
{
    editor.show();
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.edt_Codigo->setFocus();
    QTest::keyClicks(editor.edt_Codigo, codigo);
    editor.edt_Valor->setFocus();
    QTest::keyClicks(editor.edt_Valor, valor);
    editor.edtCodAjuste->setFocus();
}
