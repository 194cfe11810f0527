// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told without a key being pressed: the form's news,
// as the description of the control the focus goes to, else as a
// notification; the last news told, so that each is told once.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class Speech {
public:
    // The news follows the focus's moves for as long as context lives.
    void Listen(QObject* context, std::function<QString()> news);
    // The next news is told, changed or not.
    void Repeat() { spoken.clear(); }
    // The news when it changed and, unless it is empty, when it can be heard.
    QString Take(bool heard);
    void Describe(QWidget* control, const QString& text);
    void Undescribe();
    // A notification over the window, for the news no focus carries.
    void Announce(QWidget* window, const QString& text);

private:
    std::function<QString()> news;
    QString spoken;
    QPointer<QWidget> described;
    QString describedOwnDescription;
    QPointer<QWidget> herald;
};
