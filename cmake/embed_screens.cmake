# Turns the screen files (plain UTF-8 text, 25 lines of 80 columns) into a C++
# source file, so the screens are built into the binary.
# Called as: cmake -DOUT=<file.cpp> -DSCREENS="a.scr|b.scr" -P embed_screens.cmake
string(REPLACE "|" ";" SCREENS "${SCREENS}")
set(body "// Generated from screens/*.scr; edit those files, not this one.\n")
string(APPEND body "#include \"screens/screen_library.h\"\n\nnamespace dugout {\n\n")
string(APPEND body "const std::vector<ScreenFile>& screen_files() {\n    static const std::vector<ScreenFile> files = {\n")
foreach(path IN LISTS SCREENS)
    get_filename_component(name "${path}" NAME_WE)
    file(READ "${path}" text)
    string(APPEND body "        {\"${name}\", R\"SCREEN(${text})SCREEN\"},\n")
endforeach()
string(APPEND body "    };\n    return files;\n}\n\n}  // namespace dugout\n")
file(WRITE "${OUT}.tmp" "${body}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUT}.tmp" "${OUT}")
file(REMOVE "${OUT}.tmp")
