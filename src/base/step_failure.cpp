#include "base/step_failure.h"

#include "base/command_error.h"

#include <exception>

std::optional<Failure> step_failure(const std::function<void()>& step)
{
    try {
        step();
    } catch (const CommandError& error) {
        return Failure(error.message());
    } catch (const std::exception& error) {
        return Failure(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Nothing says what went wrong; the failure is still said.
        return Failure(QStringLiteral("The command failed."));
    }
    return std::nullopt;
}
