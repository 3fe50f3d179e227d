#pragma once

#include "files/file_dialog.h"
#include "model/model_state.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Stands in for the window's file dialog: remembers every request and
// answers each with the same choice (empty text is a cancel).
struct ScriptedDialog {
    explicit ScriptedDialog(const QString& choice = QString()) : answer(choice) {}

    QString answer;
    QList<FileDialogRequest> requests;

    ChooseFile chooser()
    {
        return [this](const FileDialogRequest& request) {
            requests << request;
            return answer;
        };
    }
};

inline void set_dimensions(ModelState& m, double l, double lp, double s, double f, double wire)
{
    m.l = l;
    m.lp = lp;
    m.s = s;
    m.f = f;
    m.wire = wire;
    m.h = 0.5 * (300 / f);
}

// Lines joined with the given line end, each line ended.
inline QByteArray joined_lines(const QStringList& lines, const char* end = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + end;
    return bytes;
}

// A model file as Save writes it for l 2.6671, lp 2.8165, s 3.0005, f 14.15,
// radius 0.001 (h 10.6007).
inline QStringList saved_model_lines()
{
    return {
        "CM 2 el quad",
        "CE",
        "GW 1,11,0,2.6671,13.2678,0,-2.6671 ,13.2678,.00100,",
        "GW 2,11,0,2.6671,7.9336,0,-2.6671 ,7.9336,.00100,",
        "GW 3,11,0,-2.6671 ,7.9336,0,-2.6671 ,13.2678,.00100,",
        "GW 4,11,0,2.6671,7.9336,0,2.6671,13.2678,.00100,",
        "GW 5,11,3.0005,2.8165,13.4172,3.0005,-2.8165 ,13.4172,.00100,",
        "GW 6,11,3.0005,2.8165,7.7842,3.0005,-2.8165 ,7.7842,.00100,",
        "GW 7,11,3.0005,-2.8165 ,7.7842,3.0005,-2.8165 ,13.4172,.00100,",
        "GW 8,11,3.0005,2.8165,7.7842,3.0005,2.8165,13.4172,.00100,",
        "GE 0,",
        "PT -1,",
        "FR 0,1,0,0,14.1500,",
        "GN -1,",
        "EX 0,1,6,0,1.0,0.0,",
        "RP 0,1,2,1000,90,0,0,180,0,1000,",
        "EN",
    };
}
