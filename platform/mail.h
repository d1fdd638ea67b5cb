// Sending a file by mail, as the class library's send command does on Windows through the
// system's mail support: here the desktop's mail client, reached through xdg-email, opens a new
// message with the file attached for the user to address and send.
#pragma once

#include <string>

namespace plat {

enum class MailResult {
    started,   // the mail client has the message
    noClient,  // xdg-email is missing or found no mail client set up
};

// Starts xdg-email from the search path with `path` attached, never through a shell.
MailResult SendMailWithAttachment(const std::string& path);

}  // namespace plat
