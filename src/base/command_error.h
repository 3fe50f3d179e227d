#pragma once

#include <QString>
#include <stdexcept>

// Stops the running command; the window shows the message to the user.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
