// The message shown for a failed file or archive operation, in the class library's numbering of
// file and archive exception causes.
#pragma once

namespace halvorsk {

// Shows "При работе с файлом произошла следующая ошибка - %s" with the reason for the cause
// (archive nonzero: an archive exception's cause, else a file exception's), OK button only.
void WorkWithFileError(int cause, int archive);

}  // namespace halvorsk
