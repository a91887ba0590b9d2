#pragma once
// One entry of the record window's saved-state table: a control locked by the
// lock-down and what it had before. Entry 0 keeps the window's show handler.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow;
    // Kept for derived windows; the base neither fills nor reads them.
    std::function<void(QObject*)> OnEnter, OnExit, OnKeyDown;
};
