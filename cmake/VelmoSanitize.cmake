# VELMO_SANITIZE: every target of ours built with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc), for `make test-sanitize` in a build folder of its own. Reports from code outside ours are
# suppressed in tests/sanitize/*.supp, each with its reason.
option(VELMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# VELMO_TSAN: every target of ours built with ThreadSanitizer, for `make test-tsan` in a build
# folder of its own. Qt is not built with it: tests/sanitize/qtlocks makes Qt's locks seen, and
# tests/sanitize/tsan.supp holds what stays of Qt's own.
option(VELMO_TSAN "Build with ThreadSanitizer" OFF)
if(VELMO_SANITIZE AND VELMO_TSAN)
  message(FATAL_ERROR "VELMO_SANITIZE and VELMO_TSAN need build folders of their own")
endif()
if(VELMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELMO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
