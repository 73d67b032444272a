# Writes OUTPUT, the source that links the launcher's three faces from DATA_DIR into it.
foreach(face TRIP LITT GOTH)
    file(READ "${DATA_DIR}/${face}.CHR" digits HEX)
    string(REGEX REPLACE "(..)" "0x\\1," ${face} "${digits}")
endforeach()

file(WRITE "${OUTPUT}" "#include \"launcher/linked_fonts.h\"

namespace brindolet {

constexpr std::uint8_t TRIPLEX[]{${TRIP}};
constexpr std::uint8_t SMALL[]{${LITT}};
constexpr std::uint8_t GOTHIC[]{${GOTH}};
const LinkedFonts LINKED_FONTS{TRIPLEX, SMALL, GOTHIC};

}
")
