#include "BuiltInTextColumns.h"

// Japanese, Korean and Chinese (simplified, traditional) texts, in the order of kKeys.
namespace juxui::builtin {

const char16_t* const kJapanese[BuiltInTextTable::kKeyCount] = {
    u"Velmo へようこそ", // SetupTitle
    u"Velmo のアンインストール", // UninstallTitle
    u"スクリーンショット・スクロールキャプチャ\n画面録画・画像のピン留め・文字認識", // Features
    u"賢いスクリーンショット", // WelcomeTitle
    u"スマート検出と柔軟な選択ツールが、ポインターの下にある要素を自動で見つけます。手動での調整は不要です。", // WelcomeBody
    u"今すぐインストール", // InstallNow
    u"インストールをカスタマイズ", // Customize
    u"インストールすると、次の内容を読んで同意したものとみなされます：", // LegalIntro
    u"利用規約", // Terms
    u"および", // And
    u"プライバシーポリシー", // Privacy
    u"Velmo のインストール先を選択", // OptionsTitle
    u"インストール先を選択してください", // OptionsBody
    u"インストール先", // InstallLocation
    u"参照…", // Browse
    u"デスクトップにショートカットを作成", // Desktop
    u"戻る", // Back
    u"インストールを開始", // StartInstall
    u"Velmo を準備しています", // InstallingTitle
    u"すばやく正確な情報キャプチャを毎日の一部に。", // InstallingBody
    u"インストール前のチェックが完了しました", // PreflightDone
    u"アプリケーションファイルを書き込んでいます", // WritingFiles
    u"次にショートカットを作成します", // CreatingShortcuts
    u"インストール中", // Installing
    u"インストールが完了するまでお待ちください。", // PleaseWait
    u"インストールをキャンセル", // CancelInstall
    u"インストールが完了しました", // Installed
    u"Velmo を始めましょう", // CompleteTitle
    u"Velmo の準備ができました", // CompleteBody
    u"Velmo を起動", // Launch
    u"後で使う", // Later
    u"Velmo はすでにインストールされています", // ExistingTitle
    u"Velmo を更新して、使い慣れた設定をそのまま残します。", // ExistingBody
    u"Velmo はインストール済みです", // ExistingAppName
    u"更新してもデータは保持されます", // KeepDataTag
    u"現在のインストールフォルダーのプログラムファイルを更新します", // UpdateSameLocation
    u"設定、キーボードショートカット、履歴を保持します", // UpdateKeepData
    u"キャンセル", // Cancel
    u"Velmo を更新", // Update
    u"Velmo をアンインストールしますか？", // UninstallLink
    u"Velmo のアンインストール", // UninstallHeading
    u"Velmo とそのショートカットをコンピューターから削除します。", // UninstallBody
    u"設定と履歴を消去", // RemoveData
    u"設定と履歴も消去する", // RemoveDataSelected
    u"設定とローカル履歴が削除されます。この操作は元に戻せません。", // RemoveDataWarning
    u"Velmo をアンインストール", // Uninstall
    u"Velmo をアンインストールしています", // UninstallingTitle
    u"ファイルを整理しています。しばらくお待ちください。", // UninstallingBody
    u"アプリケーションを終了しました", // AppClosed
    u"アプリケーションファイルを削除しています", // RemovingFiles
    u"設定と履歴は保持されます", // DataPreserved
    u"設定と履歴を削除しています", // DataRemoving
    u"プログラムとショートカットを削除しました", // FilesRemoved
    u"ご自身で保存した画像と動画は保持されます", // SavedFilesPreserved
    u"Velmo のローカルデータを整理しています…", // DataCleanupDetail
    u"アンインストール中", // Uninstalling
    u"アンインストール中…", // UninstallingBusy
    u"アンインストールが完了するまでお待ちください。現在はキャンセルできません。", // CannotCancel
    u"アンインストール済み", // UninstalledStatus
    u"Velmo を削除しました", // UninstalledTitle
    u"Velmo をご利用いただきありがとうございました。\nプログラムファイルとショートカットを削除しました。", // UninstalledBody
    u"Velmo はこれからも改善を続けます。さらに良くなった Velmo で再びお会いできることを願っています。", // UninstalledFarewell
    u"設定と履歴を消去しました", // DataRemoved
    u"設定と履歴を保持しました", // DataRetained
    u"Velmo を再インストールすると利用できます。", // ReinstallHint
    u"Velmo のウェブサイトへ", // Website
    u"完了", // Finish
    u"インストールが完了しませんでした", // InstallErrorTitle
    u"問題が発生しました。問題を解決してから、もう一度お試しください。", // InstallErrorBody
    u"インストールが停止しました", // InstallErrorSummary
    u"報告された問題を解決してから、もう一度インストールしてください。", // InstallRecovery
    u"アンインストールが完了していません", // UninstallErrorTitle
    u"一部のファイルを削除できませんでした。", // UninstallErrorBody
    u"一部のプログラムファイルを削除できませんでした", // UninstallErrorSummary
    u"ファイルが使用されていないことを確認してから、アンインストーラーをもう一度実行してください。", // UninstallRecovery
    u"再試行", // Retry
    u"アンインストールを再試行", // RetryUninstall
    u"閉じる", // Close
    u"エラーの詳細を表示", // ErrorDetails
    u"インストールをキャンセルしますか？", // CancelTitle
    u"キャンセルするとこのインストールは停止します。\nセットアップが後片付けを終えるまでお待ちください。", // CancelBody
    u"インストールを続ける", // ContinueInstall
    u"インストールを終了", // ExitInstall
    u"個人データを消去してアンインストールしますか？", // ClearTitle
    u"設定、キーボードショートカットの設定、ローカル履歴が\n削除されます。この操作は元に戻せません。", // ClearBody
    u"ご自身で保存した画像と動画は削除されません。", // SavedFilesHint
    u"消去してアンインストール", // ClearAndUninstall
    u"Velmo は実行中です", // RunningTitle
    u"続行するために Velmo と関連プロセスを終了しますか？先にスクリーンショットや録画を保存してください。正常に終了しないプロセスは強制終了され、保存していない作業は失われる可能性があります。", // RunningBody
    u"実行中", // RunningStatus
    u"更新をキャンセル", // CancelUpdate
    u"終了して続行", // CloseAndContinue
    u"Velmo を終了しています", // ClosingTitle
    u"Velmo と関連プロセスを終了しています。完了するとインストールは自動的に続行されます。", // ClosingBody
    u"終了しています…", // ClosingBusy
    u"通常の終了を要求しています…", // ClosingGraceful
    u"残りの関連プロセスを終了しています…", // ClosingForce
    u"すべての関連プロセスが終了したか確認しています…", // ClosingVerify
    u"Velmo を終了できませんでした", // CloseFailedTitle
    u"以下のプロセスはまだ実行中か、アクセスできません。手動で終了してから、もう一度確認してください。それでも続行できない場合は、コンピューターを再起動してからもう一度インストールしてください。", // CloseFailedBody
    u"終了できませんでした", // CloseFailedStatus
    u"もう一度確認", // RunningRetry
    u"前へ", // ProcessPrev
    u"次へ", // ProcessNext
    u"プロセス情報を読み取れません", // ProcessInspectFailed
    u"エラー", // ProcessErrorCode
    u"プロセスを確認できません。もう一度確認してください。", // ProcessScanFailed
    u"関連するプロセスは見つかりませんでした。続行するにはもう一度確認してください。", // ProcessNone
    u"ログを名前を付けて保存…", // SaveLog
    u"ログを保存できませんでした。別のファイル名または場所を選択してください。", // SaveLogFailed
    u"ログファイル", // LogFiles
    u"プロジェクト資料", // Project
    u"作業用ドキュメント", // Document
    u"必要な内容", // Content
    u"ウィンドウ・コントロール・段落", // Elements
    u"領域を自動検出", // Detect
    u"スマート選択", // SmartSelect
    u"端までぴったり、正確に", // CaptureNote
    u"準備完了", // Ready
    u"画面のすべてを記録", // Inspiration
    u"ありがとうございました", // RetainedNote
    u"クリーンアップ完了", // CleanupNote
    u"バージョン", // Version
    u"インストール前にディスク容量と書き込み権限を確認します。", // PathHint
    u"詳細", // Details
    u"現在のインストール先", // CurrentLocation
    u"既定で保持され、再インストール時にすぐ使えます。", // KeepDataHint
    u"データを保持", // KeepData
    u"有効な絶対パスをインストール先として選択してください。", // PathError
    u"この場所には書き込めません。別のフォルダーを選択してください。", // PermissionError
    u"この場所には十分なディスク容量がありません。", // SpaceError
    u"アンインストーラーが見つかりません。Velmo を再インストールしてから、もう一度アンインストールしてください。", // UninstallMissing
    u"場所を変更", // EditLocation
    u"Velmo は終了されていません。インストールは開始されていません。後でもう一度お試しください。", // CloseCancelled
};

const char16_t* const kKorean[BuiltInTextTable::kKeyCount] = {
    u"Velmo 사용을 환영합니다", // SetupTitle
    u"Velmo 제거", // UninstallTitle
    u"스크린샷 · 스크롤 캡처 · 화면 녹화\n이미지 고정 · 문자 인식", // Features
    u"스마트 스크린샷", // WelcomeTitle
    u"스마트 감지와 유연한 선택 도구가 포인터 아래의 요소를 자동으로 찾아 줍니다. 수동으로 조정할 필요가 없습니다.", // WelcomeBody
    u"지금 설치", // InstallNow
    u"설치 사용자 지정", // Customize
    u"설치하면 다음 내용을 읽고 동의한 것으로 간주됩니다:", // LegalIntro
    u"이용 약관", // Terms
    u"및", // And
    u"개인정보 처리방침", // Privacy
    u"Velmo 설치 위치 선택", // OptionsTitle
    u"설치 위치를 선택하세요", // OptionsBody
    u"설치 위치", // InstallLocation
    u"찾아보기…", // Browse
    u"바탕 화면 바로 가기 만들기", // Desktop
    u"뒤로", // Back
    u"설치 시작", // StartInstall
    u"Velmo 준비 중", // InstallingTitle
    u"빠르고 정확한 정보 캡처를 일상의 일부로 만드세요.", // InstallingBody
    u"설치 전 확인 완료", // PreflightDone
    u"애플리케이션 파일을 쓰는 중", // WritingFiles
    u"다음으로 바로 가기를 만듭니다", // CreatingShortcuts
    u"설치 중", // Installing
    u"설치가 끝날 때까지 기다려 주세요.", // PleaseWait
    u"설치 취소", // CancelInstall
    u"설치 완료", // Installed
    u"Velmo 시작하기", // CompleteTitle
    u"Velmo가 준비되었습니다", // CompleteBody
    u"Velmo 실행", // Launch
    u"나중에 사용", // Later
    u"Velmo가 이미 설치되어 있습니다", // ExistingTitle
    u"Velmo를 업데이트하고 익숙한 설정을 그대로 유지하세요.", // ExistingBody
    u"Velmo가 설치되어 있습니다", // ExistingAppName
    u"업데이트해도 데이터가 유지됩니다", // KeepDataTag
    u"현재 설치 폴더의 프로그램 파일을 업데이트합니다", // UpdateSameLocation
    u"설정, 단축키 및 기록을 유지합니다", // UpdateKeepData
    u"취소", // Cancel
    u"Velmo 업데이트", // Update
    u"Velmo를 제거하시겠습니까?", // UninstallLink
    u"Velmo 제거", // UninstallHeading
    u"컴퓨터에서 Velmo와 바로 가기를 제거합니다.", // UninstallBody
    u"설정 및 기록 지우기", // RemoveData
    u"설정 및 기록도 지우기", // RemoveDataSelected
    u"설정과 로컬 기록이 삭제됩니다. 이 작업은 되돌릴 수 없습니다.", // RemoveDataWarning
    u"Velmo 제거", // Uninstall
    u"Velmo 제거 중", // UninstallingTitle
    u"파일을 정리하는 중입니다. 잠시 기다려 주세요.", // UninstallingBody
    u"애플리케이션이 종료됨", // AppClosed
    u"애플리케이션 파일을 제거하는 중", // RemovingFiles
    u"설정과 기록이 유지됩니다", // DataPreserved
    u"설정과 기록을 제거하는 중", // DataRemoving
    u"프로그램과 바로 가기가 제거됨", // FilesRemoved
    u"직접 저장한 이미지와 동영상은 유지됩니다", // SavedFilesPreserved
    u"Velmo 로컬 데이터를 정리하는 중…", // DataCleanupDetail
    u"제거 중", // Uninstalling
    u"제거하는 중…", // UninstallingBusy
    u"제거가 끝날 때까지 기다려 주세요. 지금은 취소할 수 없습니다.", // CannotCancel
    u"제거됨", // UninstalledStatus
    u"Velmo가 제거되었습니다", // UninstalledTitle
    u"Velmo를 사용해 주셔서 감사합니다.\n프로그램 파일과 바로 가기가 제거되었습니다.", // UninstalledBody
    u"Velmo는 계속 발전하겠습니다. 더 나은 모습으로 다시 만나기를 바랍니다.", // UninstalledFarewell
    u"설정과 기록이 지워졌습니다", // DataRemoved
    u"설정과 기록이 유지되었습니다", // DataRetained
    u"Velmo를 다시 설치하면 사용할 수 있습니다.", // ReinstallHint
    u"Velmo 웹사이트 방문", // Website
    u"마침", // Finish
    u"설치가 완료되지 않았습니다", // InstallErrorTitle
    u"문제가 발생했습니다. 문제를 해결한 후 다시 시도하세요.", // InstallErrorBody
    u"설치가 중지됨", // InstallErrorSummary
    u"보고된 문제를 해결한 후 다시 설치하세요.", // InstallRecovery
    u"제거가 완료되지 않았습니다", // UninstallErrorTitle
    u"일부 파일을 제거하지 못했습니다.", // UninstallErrorBody
    u"일부 프로그램 파일을 제거하지 못했습니다", // UninstallErrorSummary
    u"파일이 더 이상 사용 중이 아닌지 확인한 후 제거 프로그램을 다시 실행하세요.", // UninstallRecovery
    u"다시 시도", // Retry
    u"제거 다시 시도", // RetryUninstall
    u"닫기", // Close
    u"오류 세부 정보 보기", // ErrorDetails
    u"설치를 취소하시겠습니까?", // CancelTitle
    u"취소하면 이 설치가 중지됩니다.\n설치 프로그램이 정리하는 동안 기다려 주세요.", // CancelBody
    u"설치 계속", // ContinueInstall
    u"설치 종료", // ExitInstall
    u"개인 데이터를 지우고 제거하시겠습니까?", // ClearTitle
    u"설정, 단축키 환경설정 및 로컬 기록이\n삭제됩니다. 이 작업은 되돌릴 수 없습니다.", // ClearBody
    u"직접 저장한 이미지와 동영상은 삭제되지 않습니다.", // SavedFilesHint
    u"지우고 제거", // ClearAndUninstall
    u"Velmo가 실행 중입니다", // RunningTitle
    u"계속하려면 Velmo와 관련 프로세스를 종료하시겠습니까? 먼저 스크린샷이나 녹화를 저장하세요. 정상적으로 종료되지 않는 프로세스는 강제로 종료되며, 저장하지 않은 작업은 손실될 수 있습니다.", // RunningBody
    u"실행 중", // RunningStatus
    u"업데이트 취소", // CancelUpdate
    u"종료하고 계속", // CloseAndContinue
    u"Velmo 종료 중", // ClosingTitle
    u"Velmo와 관련 프로세스를 종료하는 중입니다. 완료되면 설치가 자동으로 계속됩니다.", // ClosingBody
    u"종료하는 중…", // ClosingBusy
    u"정상 종료를 요청하는 중…", // ClosingGraceful
    u"남은 관련 프로세스를 종료하는 중…", // ClosingForce
    u"모든 관련 프로세스가 종료되었는지 확인하는 중…", // ClosingVerify
    u"Velmo를 종료할 수 없습니다", // CloseFailedTitle
    u"아래 프로세스가 아직 실행 중이거나 접근할 수 없습니다. 직접 종료한 후 다시 확인하세요. 그래도 계속할 수 없으면 컴퓨터를 다시 시작한 후 다시 설치하세요.", // CloseFailedBody
    u"종료할 수 없음", // CloseFailedStatus
    u"다시 확인", // RunningRetry
    u"이전", // ProcessPrev
    u"다음", // ProcessNext
    u"프로세스 정보를 읽을 수 없습니다", // ProcessInspectFailed
    u"오류", // ProcessErrorCode
    u"프로세스를 확인할 수 없습니다. 다시 확인하세요.", // ProcessScanFailed
    u"관련 프로세스가 없습니다. 계속하려면 다시 확인하세요.", // ProcessNone
    u"다른 이름으로 로그 저장…", // SaveLog
    u"로그를 저장할 수 없습니다. 다른 파일 이름이나 위치를 선택하세요.", // SaveLogFailed
    u"로그 파일", // LogFiles
    u"프로젝트 파일", // Project
    u"작업 문서", // Document
    u"필요한 내용", // Content
    u"창 · 컨트롤 · 단락", // Elements
    u"영역 자동 감지", // Detect
    u"스마트 선택", // SmartSelect
    u"가장자리에 딱 맞게, 오차 없이", // CaptureNote
    u"준비 완료", // Ready
    u"화면의 모든 것을 기록", // Inspiration
    u"감사합니다", // RetainedNote
    u"정리 완료", // CleanupNote
    u"버전", // Version
    u"설치 전에 디스크 공간과 쓰기 권한을 확인합니다.", // PathHint
    u"세부 정보", // Details
    u"현재 설치 위치", // CurrentLocation
    u"기본적으로 유지되며 다시 설치하면 바로 사용할 수 있습니다.", // KeepDataHint
    u"데이터 유지", // KeepData
    u"올바른 절대 설치 경로를 선택하세요.", // PathError
    u"이 위치에는 쓸 수 없습니다. 다른 폴더를 선택하세요.", // PermissionError
    u"이 위치에 디스크 공간이 부족합니다.", // SpaceError
    u"제거 프로그램을 찾을 수 없습니다. Velmo를 다시 설치한 후 다시 제거하세요.", // UninstallMissing
    u"위치 변경", // EditLocation
    u"Velmo가 종료되지 않았습니다. 설치가 시작되지 않았으며 나중에 다시 시도할 수 있습니다.", // CloseCancelled
};

const char16_t* const kChineseSimplified[BuiltInTextTable::kKeyCount] = {
    u"欢迎使用Velmo", // SetupTitle
    u"Velmo 卸载程序", // UninstallTitle
    u"截图、滚动截图、录屏、贴图、文字识别", // Features
    u"智能截图", // WelcomeTitle
    u"智能识别与灵活的框选工具会自动找到指针下的元素，无需手动调整。", // WelcomeBody
    u"立即安装", // InstallNow
    u"自定义安装", // Customize
    u"安装即表示你已阅读并同意", // LegalIntro
    u"《用户协议》", // Terms
    u"和", // And
    u"《隐私政策》", // Privacy
    u"选择 Velmo 的安装位置", // OptionsTitle
    u"请选择安装位置", // OptionsBody
    u"安装位置", // InstallLocation
    u"浏览…", // Browse
    u"创建桌面快捷方式", // Desktop
    u"返回", // Back
    u"开始安装", // StartInstall
    u"正在准备 Velmo", // InstallingTitle
    u"让快速、准确的信息捕获成为你日常的一部分。", // InstallingBody
    u"安装前检查已完成", // PreflightDone
    u"正在写入程序文件", // WritingFiles
    u"接下来将创建快捷方式", // CreatingShortcuts
    u"正在安装", // Installing
    u"请等待安装完成。", // PleaseWait
    u"取消安装", // CancelInstall
    u"安装成功", // Installed
    u"开始使用 Velmo", // CompleteTitle
    u"Velmo 已准备就绪", // CompleteBody
    u"启动 Velmo", // Launch
    u"稍后使用", // Later
    u"Velmo 已安装", // ExistingTitle
    u"更新 Velmo，并保留你熟悉的设置。", // ExistingBody
    u"Velmo 已安装", // ExistingAppName
    u"更新会保留你的数据", // KeepDataTag
    u"在当前安装文件夹中更新程序文件", // UpdateSameLocation
    u"保留设置、快捷键和历史记录", // UpdateKeepData
    u"取消", // Cancel
    u"更新 Velmo", // Update
    u"需要卸载 Velmo？", // UninstallLink
    u"卸载 Velmo", // UninstallHeading
    u"这将从你的电脑中移除 Velmo 及其快捷方式。", // UninstallBody
    u"清除设置和历史记录", // RemoveData
    u"同时清除设置和历史记录", // RemoveDataSelected
    u"你的设置和本地历史记录将被删除，且无法恢复。", // RemoveDataWarning
    u"卸载 Velmo", // Uninstall
    u"正在卸载 Velmo", // UninstallingTitle
    u"正在清理文件，请稍候。", // UninstallingBody
    u"应用程序已关闭", // AppClosed
    u"正在移除程序文件", // RemovingFiles
    u"设置和历史记录将被保留", // DataPreserved
    u"正在移除设置和历史记录", // DataRemoving
    u"程序和快捷方式已移除", // FilesRemoved
    u"你自己保存的图片和视频将被保留", // SavedFilesPreserved
    u"正在清理 Velmo 本地数据…", // DataCleanupDetail
    u"正在卸载", // Uninstalling
    u"正在卸载…", // UninstallingBusy
    u"请等待卸载完成，当前无法取消。", // CannotCancel
    u"已卸载", // UninstalledStatus
    u"Velmo 已卸载", // UninstalledTitle
    u"感谢您曾使用 Velmo\n程序文件与快捷方式已移除。", // UninstalledBody
    u"我们会持续改进 Velmo，期待以更好的体验再次与你相见。", // UninstalledFarewell
    u"设置和历史记录已清除", // DataRemoved
    u"设置和历史记录已保留", // DataRetained
    u"重新安装 Velmo 后即可继续使用。", // ReinstallHint
    u"访问 Velmo 官网", // Website
    u"完成", // Finish
    u"安装未完成", // InstallErrorTitle
    u"出现了问题。请解决问题后重试。", // InstallErrorBody
    u"安装已停止", // InstallErrorSummary
    u"请解决所报告的问题，然后重新安装。", // InstallRecovery
    u"卸载未完成", // UninstallErrorTitle
    u"部分文件未能移除。", // UninstallErrorBody
    u"部分程序文件未能移除", // UninstallErrorSummary
    u"请确认这些文件已不再被使用，然后重新运行卸载程序。", // UninstallRecovery
    u"重试", // Retry
    u"重新卸载", // RetryUninstall
    u"关闭", // Close
    u"查看错误详情", // ErrorDetails
    u"取消安装？", // CancelTitle
    u"取消将停止本次安装。\n请等待安装程序完成清理。", // CancelBody
    u"继续安装", // ContinueInstall
    u"退出安装", // ExitInstall
    u"清除个人数据并卸载？", // ClearTitle
    u"你的设置、快捷键偏好和本地历史记录\n将被删除，且无法恢复。", // ClearBody
    u"你自己保存的图片和视频不会被删除。", // SavedFilesHint
    u"清除并卸载", // ClearAndUninstall
    u"Velmo 正在运行", // RunningTitle
    u"要关闭 Velmo 及其相关进程以继续吗？请先保存截图或录屏。无法正常退出的进程将被强制关闭，未保存的工作可能会丢失。", // RunningBody
    u"正在运行", // RunningStatus
    u"取消更新", // CancelUpdate
    u"关闭并继续", // CloseAndContinue
    u"正在关闭 Velmo", // ClosingTitle
    u"正在关闭 Velmo 及其相关进程。完成后安装将自动继续。", // ClosingBody
    u"正在关闭…", // ClosingBusy
    u"正在请求正常退出…", // ClosingGraceful
    u"正在结束剩余的相关进程…", // ClosingForce
    u"正在确认所有相关进程均已退出…", // ClosingVerify
    u"无法关闭 Velmo", // CloseFailedTitle
    u"以下进程仍在运行或无法访问。请手动关闭它们，然后重新检查。如果仍无法继续，请重启电脑后再次安装。", // CloseFailedBody
    u"无法关闭", // CloseFailedStatus
    u"重新检查", // RunningRetry
    u"上一页", // ProcessPrev
    u"下一页", // ProcessNext
    u"无法读取进程信息", // ProcessInspectFailed
    u"错误", // ProcessErrorCode
    u"无法检查进程，请重新检查。", // ProcessScanFailed
    u"未发现相关进程。请重新检查以继续。", // ProcessNone
    u"日志另存为…", // SaveLog
    u"无法保存日志。请选择其他文件名或位置。", // SaveLogFailed
    u"日志文件", // LogFiles
    u"项目资料", // Project
    u"工作文档", // Document
    u"需要的内容", // Content
    u"窗口、控件、段落", // Elements
    u"自动识别区域", // Detect
    u"智能框选", // SmartSelect
    u"紧贴边缘，分毫不差", // CaptureNote
    u"准备就绪", // Ready
    u"记录屏幕上的一切", // Inspiration
    u"谢谢", // RetainedNote
    u"已完成清理", // CleanupNote
    u"版本", // Version
    u"安装前会检查磁盘空间和写入权限。", // PathHint
    u"详情", // Details
    u"当前安装位置", // CurrentLocation
    u"默认保留，重新安装后即可使用。", // KeepDataHint
    u"保留数据", // KeepData
    u"请选择有效的绝对安装路径。", // PathError
    u"此位置不可写入，请选择其他文件夹。", // PermissionError
    u"此位置的磁盘空间不足。", // SpaceError
    u"未找到卸载程序。请重新安装 Velmo 后再卸载。", // UninstallMissing
    u"更改位置", // EditLocation
    u"Velmo 未关闭。安装尚未开始，你可以稍后再试。", // CloseCancelled
};

const char16_t* const kChineseTraditional[BuiltInTextTable::kKeyCount] = {
    u"歡迎使用 Velmo", // SetupTitle
    u"Velmo 解除安裝程式", // UninstallTitle
    u"截圖、捲動截圖、螢幕錄影、釘選圖片、文字辨識", // Features
    u"智慧截圖", // WelcomeTitle
    u"智慧偵測與靈活的選取工具會自動找到指標下的元素，無需手動調整。", // WelcomeBody
    u"立即安裝", // InstallNow
    u"自訂安裝", // Customize
    u"安裝即表示你已閱讀並同意", // LegalIntro
    u"《使用者協議》", // Terms
    u"和", // And
    u"《隱私權政策》", // Privacy
    u"選擇 Velmo 的安裝位置", // OptionsTitle
    u"請選擇安裝位置", // OptionsBody
    u"安裝位置", // InstallLocation
    u"瀏覽…", // Browse
    u"建立桌面捷徑", // Desktop
    u"返回", // Back
    u"開始安裝", // StartInstall
    u"正在準備 Velmo", // InstallingTitle
    u"讓快速、準確的資訊擷取成為你日常的一部分。", // InstallingBody
    u"安裝前檢查已完成", // PreflightDone
    u"正在寫入程式檔案", // WritingFiles
    u"接下來將建立捷徑", // CreatingShortcuts
    u"正在安裝", // Installing
    u"請等候安裝完成。", // PleaseWait
    u"取消安裝", // CancelInstall
    u"安裝成功", // Installed
    u"開始使用 Velmo", // CompleteTitle
    u"Velmo 已準備就緒", // CompleteBody
    u"啟動 Velmo", // Launch
    u"稍後使用", // Later
    u"Velmo 已安裝", // ExistingTitle
    u"更新 Velmo，並保留你熟悉的設定。", // ExistingBody
    u"Velmo 已安裝", // ExistingAppName
    u"更新會保留你的資料", // KeepDataTag
    u"在目前的安裝資料夾中更新程式檔案", // UpdateSameLocation
    u"保留設定、快速鍵和歷史記錄", // UpdateKeepData
    u"取消", // Cancel
    u"更新 Velmo", // Update
    u"需要解除安裝 Velmo？", // UninstallLink
    u"解除安裝 Velmo", // UninstallHeading
    u"這會從你的電腦移除 Velmo 及其捷徑。", // UninstallBody
    u"清除設定和歷史記錄", // RemoveData
    u"同時清除設定和歷史記錄", // RemoveDataSelected
    u"你的設定和本機歷史記錄將被刪除，且無法復原。", // RemoveDataWarning
    u"解除安裝 Velmo", // Uninstall
    u"正在解除安裝 Velmo", // UninstallingTitle
    u"正在清理檔案，請稍候。", // UninstallingBody
    u"應用程式已關閉", // AppClosed
    u"正在移除程式檔案", // RemovingFiles
    u"設定和歷史記錄將被保留", // DataPreserved
    u"正在移除設定和歷史記錄", // DataRemoving
    u"程式和捷徑已移除", // FilesRemoved
    u"你自己儲存的圖片和影片將被保留", // SavedFilesPreserved
    u"正在清理 Velmo 本機資料…", // DataCleanupDetail
    u"正在解除安裝", // Uninstalling
    u"正在解除安裝…", // UninstallingBusy
    u"請等候解除安裝完成，目前無法取消。", // CannotCancel
    u"已解除安裝", // UninstalledStatus
    u"Velmo 已解除安裝", // UninstalledTitle
    u"感謝你曾使用 Velmo\n程式檔案與捷徑已移除。", // UninstalledBody
    u"我們會持續改進 Velmo，期待以更好的體驗再次與你相見。", // UninstalledFarewell
    u"設定和歷史記錄已清除", // DataRemoved
    u"設定和歷史記錄已保留", // DataRetained
    u"重新安裝 Velmo 後即可繼續使用。", // ReinstallHint
    u"造訪 Velmo 網站", // Website
    u"完成", // Finish
    u"安裝未完成", // InstallErrorTitle
    u"發生問題。請解決問題後再試一次。", // InstallErrorBody
    u"安裝已停止", // InstallErrorSummary
    u"請解決回報的問題，然後重新安裝。", // InstallRecovery
    u"解除安裝未完成", // UninstallErrorTitle
    u"部分檔案無法移除。", // UninstallErrorBody
    u"部分程式檔案無法移除", // UninstallErrorSummary
    u"請確認這些檔案已不再使用，然後重新執行解除安裝程式。", // UninstallRecovery
    u"重試", // Retry
    u"重新解除安裝", // RetryUninstall
    u"關閉", // Close
    u"檢視錯誤詳細資料", // ErrorDetails
    u"取消安裝？", // CancelTitle
    u"取消將停止本次安裝。\n請等候安裝程式完成清理。", // CancelBody
    u"繼續安裝", // ContinueInstall
    u"結束安裝", // ExitInstall
    u"清除個人資料並解除安裝？", // ClearTitle
    u"你的設定、快速鍵偏好和本機歷史記錄\n將被刪除，且無法復原。", // ClearBody
    u"你自己儲存的圖片和影片不會被刪除。", // SavedFilesHint
    u"清除並解除安裝", // ClearAndUninstall
    u"Velmo 正在執行", // RunningTitle
    u"要關閉 Velmo 及其相關處理程序以繼續嗎？請先儲存截圖或錄影。無法正常結束的處理程序將被強制關閉，未儲存的工作可能會遺失。", // RunningBody
    u"正在執行", // RunningStatus
    u"取消更新", // CancelUpdate
    u"關閉並繼續", // CloseAndContinue
    u"正在關閉 Velmo", // ClosingTitle
    u"正在關閉 Velmo 及其相關處理程序。完成後安裝將自動繼續。", // ClosingBody
    u"正在關閉…", // ClosingBusy
    u"正在要求正常結束…", // ClosingGraceful
    u"正在結束其餘的相關處理程序…", // ClosingForce
    u"正在確認所有相關處理程序均已結束…", // ClosingVerify
    u"無法關閉 Velmo", // CloseFailedTitle
    u"下列處理程序仍在執行或無法存取。請手動關閉它們，然後重新檢查。如果仍無法繼續，請重新啟動電腦後再次安裝。", // CloseFailedBody
    u"無法關閉", // CloseFailedStatus
    u"重新檢查", // RunningRetry
    u"上一頁", // ProcessPrev
    u"下一頁", // ProcessNext
    u"無法讀取處理程序資訊", // ProcessInspectFailed
    u"錯誤", // ProcessErrorCode
    u"無法檢查處理程序，請重新檢查。", // ProcessScanFailed
    u"未發現相關處理程序。請重新檢查以繼續。", // ProcessNone
    u"日誌另存為…", // SaveLog
    u"無法儲存日誌。請選擇其他檔名或位置。", // SaveLogFailed
    u"日誌檔案", // LogFiles
    u"專案資料", // Project
    u"工作文件", // Document
    u"需要的內容", // Content
    u"視窗、控制項、段落", // Elements
    u"自動辨識區域", // Detect
    u"智慧框選", // SmartSelect
    u"緊貼邊緣，分毫不差", // CaptureNote
    u"準備就緒", // Ready
    u"記錄螢幕上的一切", // Inspiration
    u"謝謝", // RetainedNote
    u"已完成清理", // CleanupNote
    u"版本", // Version
    u"安裝前會檢查磁碟空間和寫入權限。", // PathHint
    u"詳細資料", // Details
    u"目前安裝位置", // CurrentLocation
    u"預設保留，重新安裝後即可使用。", // KeepDataHint
    u"保留資料", // KeepData
    u"請選擇有效的絕對安裝路徑。", // PathError
    u"此位置無法寫入，請選擇其他資料夾。", // PermissionError
    u"此位置的磁碟空間不足。", // SpaceError
    u"找不到解除安裝程式。請重新安裝 Velmo 後再解除安裝。", // UninstallMissing
    u"變更位置", // EditLocation
    u"Velmo 未關閉。安裝尚未開始，你可以稍後再試。", // CloseCancelled
};

} // namespace juxui::builtin
