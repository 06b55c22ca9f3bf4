; The Windows installer of machcalc.exe and, beside it, the command-line calculator
; machcalc-cli.exe. Without administrator rights it installs for the current user; run as
; administrator it installs for all users (and lets the user choose on its first page).
; It adds a Start-menu shortcut and an entry in Windows' list of installed programs, and
; its uninstaller takes away exactly what it added.
; The build passes (src/win32/installer/CMakeLists.txt):
;   PROGRAM  machcalc.exe to install        ICON  the program icon
;   CLI_PROGRAM  machcalc-cli.exe to install
;   VERSION  the release, X.Y.Z             FILE_VERSION  the same as X.Y.Z.0
;   VENDOR, COPYRIGHT                       OUTPUT  the installer to write
; The installer takes /S (silent) and /CurrentUser or /AllUsers; so does the uninstaller.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\machcalc"
!define SHORTCUT "$SMPROGRAMS\计算器.lnk"

Name "计算器"
OutFile "${OUTPUT}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR machcalc
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\machcalc.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${VENDOR}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "计算器 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "OriginalFilename" "machcalc-setup.exe"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "计算器"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=machcalc.exe" "${PROGRAM}"
  File "/oname=machcalc-cli.exe" "${CLI_PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\machcalc.exe" "" "$INSTDIR\machcalc.exe" 0

  ; SHCTX is HKCU or HKLM, as MultiUser chose; the uninstaller is told the same mode.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "计算器"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\machcalc.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  Delete "$INSTDIR\machcalc.exe"
  Delete "$INSTDIR\machcalc-cli.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
