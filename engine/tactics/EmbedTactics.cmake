# Writes a C++ source holding the tactics file's text and ShippedTactics().
file(READ ${IN} text)
set(body "#include \"tactics/Tactic.h\"\n\nnamespace {\nconstexpr const char kText[] = R\"TACTICS(${text})TACTICS\";\n}\n\n")
string(APPEND body "const std::vector<Tactic>& ShippedTactics() {\n  static const std::vector<Tactic> tactics = ParseTactics(kText);\n  return tactics;\n}\n")
file(WRITE ${OUT}.tmp "${body}")
file(RENAME ${OUT}.tmp ${OUT})
