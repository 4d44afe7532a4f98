#include "foundation/ClientLinks.h"

std::string ClientLinks::RemoteSettingsBase;
std::string ClientLinks::ProbePage;
std::string ClientLinks::PrivacyPolicyPage;
std::string ClientLinks::TermsPage;
std::string ClientLinks::StorePage;
std::string ClientLinks::GroupPage;
