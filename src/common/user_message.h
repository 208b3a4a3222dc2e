#pragma once

// A message box as data: the editors and procedures return these, the window
// shows them, tests and the command line read them.

#include <QList>
#include <QString>

struct UserMessage {
    enum class Buttons { Ok, YesNo };

    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;

    friend bool operator==(const UserMessage &, const UserMessage &) = default;
};

inline UserMessage infoMessage(const QString &text, const QString &title)
{
    return {text, title, UserMessage::Buttons::Ok};
}

inline UserMessage question(const QString &text, const QString &title)
{
    return {text, title, UserMessage::Buttons::YesNo};
}

using UserMessages = QList<UserMessage>;
