/*
 * Gives each configurable address its single program-wide storage, default-constructed, so code
 * that reads one before it is configured gets an empty string.
 */
#include "foundation/ClientLinks.h"

std::string ClientLinks::RemoteSettingsBase;
std::string ClientLinks::ProbePage;
std::string ClientLinks::PrivacyPolicyPage;
std::string ClientLinks::TermsPage;
std::string ClientLinks::StorePage;
std::string ClientLinks::GroupPage;
std::string ClientLinks::FaqPage;
std::string ClientLinks::HelpCentrePage;
std::string ClientLinks::OfficialPageLink;
std::string ClientLinks::OfficialPage;
std::string ClientLinks::NewsPage;
