#pragma once
// A date editor typed as dd/mm/yyyy, with or without the slashes ("10042023"),
// and a button that opens a calendar. It holds what was typed until it is
// read: no mask, no sections, Tab leaves it like any line edit; the click
// that gives it the focus selects the date, so typing replaces it. An empty
// editor is a null date. The calendar opens at the typed date, else at the
// month of the reference date, else at today's; its names follow the
// widget's locale (the application's default locale).
#include <QCalendarWidget>
#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

namespace widgets {

class DateEditor : public QWidget {
    Q_OBJECT
public:
    explicit DateEditor(QWidget* parent = nullptr);

    // The text as a date: a null date when blank, nullopt when it is not a date.
    static std::optional<QDate> parse(const QString& text);

    // The typed date; a null date when blank or not a date.
    QDate date() const;
    // A null date clears the editor.
    void setDate(const QDate& date);
    QString text() const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // The date whose month the calendar shows while the editor holds no date.
    void setReferenceDate(std::function<QDate()> reference);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* calendarButton() const { return button_; }
    // The calendar while it is open, or null.
    QCalendarWidget* calendar() const { return calendar_; }

public slots:
    void showCalendar();

signals:
    // Return was pressed or a day was picked (leaving the editor is seen by its focus-out).
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const QDate& date);

    QLineEdit* edit_;
    QToolButton* button_;
    QPointer<QCalendarWidget> calendar_;
    std::function<QDate()> reference_;
    bool selectOnClick_ = false;
};

} // namespace widgets
