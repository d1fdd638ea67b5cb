// The desktop's mail client through xdg-email.
#include "platform/mail.h"

#include "platform/process.h"

#include <cstdint>

namespace plat {

namespace {

// xdg-email hands the message to the client and ends; a client that keeps it waiting longer
// than this has the message.
constexpr int64_t kClientHandOverMs = 10000;

}  // namespace

MailResult SendMailWithAttachment(const std::string& path)
{
    const std::string program = FindOnSearchPath("xdg-email");
    Process client;
    if (program.empty() || !client.Start(program, {"--attach", path}))
        return MailResult::noClient;
    const int exitCode = client.Wait(kClientHandOverMs);
    return exitCode == 0 || exitCode == -1 ? MailResult::started : MailResult::noClient;
}

}  // namespace plat
