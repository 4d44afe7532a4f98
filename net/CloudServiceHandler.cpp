#include "net/CloudServiceHandler.h"

#include "services/CrashReporter.h"

void CloudServiceHandler::WriteCustomLog(const std::string& text) { services::CrashReporter::Instance().WriteCustomLog(text); }
