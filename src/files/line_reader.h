#pragma once

#include <QIODevice>
#include <QString>
#include <optional>

// Reads text lines one at a time, each ended by CR LF, LF or CR (or by the
// end of the data for a last line without an end). Bytes are Latin-1.
class LineReader {
public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    // The next line without its end, or nothing at the end of the data.
    std::optional<QString> next();

private:
    QIODevice& device_;
};
