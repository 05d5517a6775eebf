// A save held at one moment, for the test of what a signal leaves behind:
//   save_under_signal PATH MOMENT
// saves 300 000 bytes to PATH and stops at MOMENT: "open" (the temporary file made,
// nothing written), "write" (the encoder inside its writes) or "written" (everything
// written, not yet committed). There it prints "ready" and waits for a line on stdin,
// which the test never sends: it sends a signal instead, with the program's default
// actions, as the graph window has them.
#include "platform/SafeSave.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstring>

#include <unistd.h>

namespace {
void WaitHere()
{
    ::write(STDOUT_FILENO, "ready\n", 6);
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const char* moment = argv[2];
    TSafeSave save(QString::fromLocal8Bit(argv[1]));
    if (!save.Open().Ok())
        return 3;
    if (std::strcmp(moment, "open") == 0)
        WaitHere();
    const TSaveResult written = save.Write([moment](QIODevice& out, QString*) {
        out.write(QByteArray(200000, 'x'));
        if (std::strcmp(moment, "write") == 0)
            WaitHere();
        out.write(QByteArray(100000, 'y'));
        return true;
    });
    if (!written.Ok())
        return 4;
    if (std::strcmp(moment, "written") == 0)
        WaitHere();
    return save.Commit().Ok() ? 0 : 5;
}
