#pragma once

// Who made the program and where the exit window's links lead. Every address
// lies under the reserved .example top-level domain.
namespace Credits {

inline constexpr char kCreditLine[] = "Made by Quillmere, Brackenford 2003";
// The credit of the key bind window's Help and About messages.
inline constexpr char kProgramCreditLine[] =
    "Elite Force Zorvandel 1.0 made by Quillmere, Brackenford 2003";
inline constexpr char kAuthorMailAddress[] = "zorvandel@quillmere.example";
// The one-line credit of the About messages.
inline constexpr char kAboutLine[] =
    "Made by Quillmere, Brackenford 2003 - E-Mail: zorvandel@quillmere.example";

inline constexpr char kWebsiteName[] = "EF Files Depot";
inline constexpr char kWebsiteToolTip[] = "Website EF Files Depot -- GREAT SITE --";
inline constexpr char kWebsiteIndexAddress[] = "https://www.effiles-depot.example/file.index";

inline constexpr char kFirstMapName[] = "Quillmere Outpost";
inline constexpr char kFirstMapAddress[] = "https://www.effiles-depot.example/file.info?ID=1207";
inline constexpr char kSecondMapName[] = "Tidal Reactor";
inline constexpr char kSecondMapAddress[] = "https://www.effiles-depot.example/file.info?ID=1388";

inline constexpr char kSecondAuthorHandle[] = "Vantrel";
inline constexpr char kSecondAuthorInvitation[] = "Visit Vantrel";
inline constexpr char kSecondAuthorMailAddress[] = "vantrel@vantrel.example";
inline constexpr char kSecondAuthorHomePage[] = "https://www.vantrel.example/";

}  // namespace Credits
