// No mail is really sent: each is a file in the folder mails/, and their names sort by time.
#pragma once

#include "core/config.h"

namespace DravikEngine::Services {

void SendMail(const Config& config, const std::string& to, const std::string& subject, const std::string& text);

}  // namespace DravikEngine::Services
