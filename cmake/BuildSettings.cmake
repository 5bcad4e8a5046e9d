# What a publisher sets, each with -D<name>=<value> when configuring.

set(KENO_CONFIGURATION freeApp CACHE STRING "The edition: freeApp, or any other name if it is paid")

function(store_link name placeholder description)
  set(KENO_${name}_LINK https://example.com/${placeholder} CACHE STRING ${description})
endfunction()

store_link(ANDROID_DEVELOPER android/developer "The maker's page in the Android store")
store_link(ANDROID_APP android/keno "The game in the Android store")
store_link(IOS_DEVELOPER ios/developer "The maker's page in the iOS store")
store_link(IOS_FREE_APP ios/keno-free "The free edition in the iOS store")
store_link(IOS_PAID_APP ios/keno-paid "The paid edition in the iOS store")
store_link(MAC_APP mac/keno "The game in the macOS store")
store_link(WIN_PHONE_APP windows-phone/keno "The game in the Windows Phone store")
store_link(WIN_PHONE_PUBLISHER windows-phone/publisher "The maker's page in the Windows Phone store")
store_link(WIN8_APP windows-8/keno "The game in the Windows 8 store")
store_link(WIN8_OTHER_APP windows-8/other-game "Another game in the Windows 8 store")

# Relative, so that an installed game can lie in any prefix.
file(RELATIVE_PATH installed_data_folder
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/keno)
list(JOIN KENO_DATA_FILES "\",\n    \"" data_files)
configure_file(cmake/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)
