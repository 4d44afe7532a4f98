#pragma once
// Addresses the client opens or asks that are user configuration: the executable fills them from its
// settings file and command line before the scene starts. Each is empty ("not configured") unless set;
// an empty address fails at once as a connection error, or opens nothing.

#include <string>

struct ClientLinks {
    // The operators' API base address; the remote settings are "version?platform=android" under it.
    static std::string RemoteSettingsBase;
    // The page the internet checks ask for; any answer at all means the internet is there.
    static std::string ProbePage;
    static std::string PrivacyPolicyPage;
    static std::string TermsPage;
    // The application's store page and the game's group page, which the update page opens.
    static std::string StorePage;
    static std::string GroupPage;
    // The settings page's links: the community group page (FAQ), the conversation with the game's social
    // page (help centre), and the game's official page, by the social app's deep link and by its web
    // address, which opens when the app does not take over.
    static std::string FaqPage;
    static std::string HelpCentrePage;
    static std::string OfficialPageLink;
    static std::string OfficialPage;
    // The operators' news page, shown after the greetings at sign-in.
    static std::string NewsPage;
};
