<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>サポートと更新情報：&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>診断を閉じる</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>射手を追加</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>射手を保存できません</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>この名前は既に存在します</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>既存の練習ファイルは新しい形式です。最新のソフトウェアをインストールしてください。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>練習ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>このバージョンのソフトウェアはこのデバイスに対応していません</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>修理が必要です。VELKO テクニカルサポートにお問い合わせください</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>VELKO デバイスのドライバーがインストールされていないか、古くなっています。最新のドライバーを次からダウンロードしてインストールしてください：</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>USB デバイスへのアクセス権限がありません</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>デバイスのファームウェアが古くなっています。最新バージョンに更新してください</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>センサー %1 が起動中に応答しませんでした</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>練習データベースを読み込めませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>センサー %1 は使用中です。新しいファームウェアを読み込むために再起動し、更新が終わるまでその射座は停止します。今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>このバージョンのソフトウェアはこのデバイスに対応していません</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>修理が必要です。VELKO テクニカルサポートにお問い合わせください</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>ファームウェア バージョン %1 への更新があります</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>ファームウェアは最新です</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>接続されたデバイス</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新状況</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>デバイスモデル</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>ハードウェア バージョン</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>接続されたデバイスはありません</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>デバイスが起動中に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>ソフトウェア起動時とは別のイメージが入っています</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>通常のファイルではなく FIFO です</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>通常のファイルではなくキャラクターデバイスです</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>通常のファイルではなくブロックデバイスです</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>通常のファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>通常のファイルではなく不明な種類のものです</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み取れません：%1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>ファームウェアファイルとしては短すぎます</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません：%1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>開いている間に変更されました</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>%1と同じイメージです</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>名前に製品 ID もハードウェアバージョンも含まれていません</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>サイズが内容の示すサイズと異なります</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>この形式のファームウェアファイルではありません</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>チェックサムが内容と一致しません</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>製品 ID またはハードウェアバージョンが名前と異なります</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>ファームウェア：%1をスキップしました：%2。</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>フォントスタイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>プログラムを終了しますか？</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>確認が必要です</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>ウィンドウを全画面表示</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射撃</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1をインポートしています</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>%1にエクスポートしています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>練習を保存しています…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>射手から %1 m の位置に設置</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>標的を印刷 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>標的までの模擬距離</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>印刷した標的までの実際の距離 (m)</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>タイトルを印刷</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>枠を印刷</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>得点圏を印刷</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>得点数字を印刷</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>VELKO ロゴを印刷</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>前回のキャリブレーションを使用しています。センサーマウントを調整または移動した場合は、キャリブレーションをやり直してください。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>補正するには、実際の弾痕があるべき位置で標的をクリックしてください。次の弾着位置がそれに合わせて補正されます。</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>練習を保存できませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>非対応の標的</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n 発</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>インポートするファイルを選択</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Velko ファイル (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>エクスポート先のファイルを選択</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>射手</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>項目なし</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>選択した項目を完全に削除しますか？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>練習を読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>前の練習</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>次の練習</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>標的を狙うと光学センサーの視野が表示されます。1 発撃ってから銃を標的から外すと、プレビュー画像が表示されます。</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>プレビューモード</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>射撃検出感度</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>最大感度</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>最小感度</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>超高感度モード</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>他の射撃を除外</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>射撃に戻る</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>標的をクリア</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>このバージョンのソフトウェアはこのデバイスに対応していません</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>修理が必要です。VELKO テクニカルサポートにお問い合わせください</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>デバイスのファームウェアが古くなっています。最新バージョンに更新してください</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>このデバイスは既に別のウィンドウで使用されています</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>ファームウェア バージョン %1 への更新があります</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2（S/N：%3）</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1（S/N：%2）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>デバイスが起動中に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>射手なし</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>口径</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>標的を印刷</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>練習を終了</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新しい練習</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>練習をやり直しますか？</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>再生を開始</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>再生を再開</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>再生を一時停止</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>射手の選択</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>機器の設定 | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>標的の選択 | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>キャリブレーション | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>練習 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>練習 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>記録 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>新しいウィンドウ</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>ウィンドウを全画面表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>新しい練習を開始</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>最近の練習を開く</translation>
    </message>
</context>
<context>
    <name>RealValue</name>
    <message>
        <source>%1 mm</source>
        <comment>millimetres</comment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>metres</comment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <comment>feet</comment>
        <translation>%1 フィート</translation>
    </message>
    <message>
        <source>%1 in</source>
        <comment>inches</comment>
        <translation>%1 インチ</translation>
    </message>
    <message>
        <source>%1 yd</source>
        <comment>yards</comment>
        <translation>%1 ヤード</translation>
    </message>
</context>
<context>
    <name>SceneGraphChoice</name>
    <message>
        <source>Drawing with OpenGL on %1.</source>
        <translation>OpenGL（%1）で描画しています。</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>%1 の指定により OpenGL で描画しています。</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>OpenGL で描画しています。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>ソフトウェアレンダラーで描画しています。ここでの OpenGL はソフトウェアラスタライザー %1 にすぎません。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>ソフトウェアレンダラーで描画しています。OpenGL は使用できません。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>%1 の指定によりソフトウェアレンダラーで描画しています。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>ソフトウェアレンダラーで描画しています。</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>グラフィックスインターフェース %1 で描画しています。</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>行のレコード番号</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>練習の識別子</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>練習の射手</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>練習の標的</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>練習の距離の単位</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>練習の距離</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>練習の口径の単位</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>練習の口径</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>練習の開始時刻</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>練習の射撃数</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>練習のサンプリングレート</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>練習の射撃姿勢</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>練習のコメント</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>練習の追加データ</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>射手の名前</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>照準軌跡の練習</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>照準軌跡の開始時刻</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>照準軌跡が標的に入った時刻</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>照準軌跡のサンプル</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>照準軌跡のサンプルの位置</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>照準軌跡のサンプルの角度</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>照準軌跡の追加データ</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>射撃の照準軌跡</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>射撃の時刻</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>照準軌跡内での射撃の位置</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>2 つのサンプル間での射撃の位置</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>射撃のシリーズ</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>射撃の失中マーク</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>射撃の追加データ</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1は %2 で、許容範囲（%3～%4）外です</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1は %2 で、整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1は数値ではありません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1がありません</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1は %2 で、このソフトウェアが知らない値です</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1を読み取れません</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1は %2 バイトあり、このソフトウェアがそこに書き込む量（最大 %3 バイト）を超えています</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>どの練習にも属さない照準軌跡があります</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>どの照準軌跡にも属さない射撃があります</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>射撃が、それを含む照準軌跡上にありません</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1は %2 で、ミリ秒単位の整数ではありません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1がありません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1を読み取れません</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>照準軌跡にサンプルが 1 つもありません</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1は %2 ですが、練習の照準軌跡に含まれる射撃は %Ln 発です</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>練習とその照準軌跡、射撃の追加データが、合わせてこのソフトウェアが 1 回の練習に書き込む量を超えています</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1は%2で、このソフトウェアが書き込まない形式です</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>練習の最初の射撃がシリーズ %1 にありますが、このソフトウェアはどの練習もシリーズ %2 から始めます</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>シリーズ %2 の射撃の後の射撃がシリーズ %1 にありますが、このソフトウェアはシリーズを順番に番号付けします</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1は %2 で、許容範囲（%3～%4）外です</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>標的の背景</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>標的「白」</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>標的「黒」</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>弾痕</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>弾痕の縁</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>選択した弾痕</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>選択した弾痕の縁</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>照準点</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>射撃前 1 秒の軌跡</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>フォロースルーの軌跡</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>射撃後に照準軌跡を自動再生</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>射撃音を再生</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>プログラム終了時に確認する</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>一部の照明はちらつきの原因になることがあります。
センサーの性能を高めるため、お住まいの地域の電源周波数を選択してください。
変更を反映するには練習を再開してください。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>%1 の電源周波数は %2 Hz と自動検出されました。</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>%1 では 50 Hz と 60 Hz の両方の電源周波数が使われています。正しい周波数を手動で選択してください。</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>データをリセット</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>すべてのデータを完全に削除しますか？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>電源周波数は %1 Hz と自動検出されました。</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>ウィンドウ %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>シリーズ %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>射撃番号</translation>
    </message>
    <message>
        <source>D</source>
        <translation>方</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>中心に対する弾着の方向</translation>
    </message>
    <message>
        <source>R</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>T</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>照準時間</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>速1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>照準軌跡の速度（判定区間）(mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 は射座で練習を開いているため削除されませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>射手 %1 を削除できません。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>新しい形式で保存された練習を開くには、最新のソフトウェアをインストールしてください。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>%n 個のファイルをインポートできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>ファイル%1にエクスポートできません。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>%n 件の記録を削除できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>日付不明</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>非対応の標的</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>%1 の練習（%2）は射座で開かれているため削除されませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>%1 の練習（%2）を削除できません。</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>%1 の練習（%2）を読み込めません。</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>%1 の練習（%2）を保存できません：追加データが練習データベースに収まる量を超えています。</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>練習データベースが書き込みを拒否しました</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>練習データベースが開いていません</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>追加データが練習データベースに収まる量を超えています</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>ファイル%1を読み込めません。</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>ファイル%1は練習のドキュメントではありません。</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>ファイル%1は破損しています。</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>ファイル%1は新しいバージョンのソフトウェアで書き込まれています。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1にエクスポートしました。</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>ファイル%1は古いバージョンのソフトウェアで書き込まれているため、インポートできません。</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>ファイル%1には練習が含まれていません。</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>ファイル%1を練習データベースに保存できませんでした：%2。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>%3の %1 の練習（%2）は、すでに練習データベースにあります。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>%3の %1 の練習（%2）は練習データベースのものと異なります。データベースのものを残しました。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>%3の %1 の練習（%2）は射座で開かれているため、補完されませんでした。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>%1 の練習（%2）に、練習データベースになかった%3の弾着を追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1：%n 件の練習をインポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1：%n 件の練習に、練習データベースになかった弾着を追加しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1：%n 件の練習はすでに練習データベースにあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1：%n 件の練習が練習データベースのものと異なります。データベースのものを残しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1：射座で開かれている %n 件の練習は補完されませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n 件の練習</numerusform>
        </translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>練習データベース%1が破損しています。開かれず、そのまま残されています。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>練習データベース%1が破損しています。バックアップコピーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>練習データベース%1が破損しています。バックアップコピーを%2として作成しました。まだ読み取れる部分は引き続き使用されます。</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>練習記録を削除できません：%1。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>%1 の練習（%2）を削除できません：%3。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>射手 %1 を削除できません：%2。</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>%1 の練習（%2）を保存できません：%3。</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>射手 %1 を保存できません：%2。</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>インポートのためにファイル%1をコピーできませんでした：%2に空き容量がありません。</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>インポートのためにファイル%1をコピーできませんでした：フォルダー%2に新しいファイルを作成できません。</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1：%2 の練習（%3）はインポートされませんでした：%4。</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>ファイル%1は練習以外の部分が破損しています：%2。</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>このソフトウェアが知らない標的（%1）での練習です</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>照準軌跡が %1 本を超えており、このソフトウェアが 1 回の練習で記録する数を超えています</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>射撃が %1 発を超えており、このソフトウェアが 1 回の練習で記録する数を超えています</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>照準のサンプルが %1 個を超えており、このソフトウェアが 1 回の練習で記録する数を超えています</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>同じ射撃が 2 回記録されています</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>%3の %1 の練習（%2）はインポートされませんでした：%4。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1：ほかに %n 件の練習がインポートされませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>%1 の練習（%2）を読み込めません：%3。</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>データベースは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>データベースファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>ディスクの読み書きができませんでした</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>データベースファイルが破損しています</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>データベースファイルが見つからないか、開けません</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>データベースがエラーを報告しました</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>UnsavedPractices</name>
    <message>
        <source>Unsaved practice %1</source>
        <extracomment>The name of a document of practices that could not be saved; %1 is its date and time. Keep %1 at the end: the program finds the documents named so by the date and time that end their names.</extracomment>
        <translation>未保存の練習 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n 件の練習を練習データベースに保存できませんでした。%1として保存しました。次回の起動時にそこから復元します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n 件の練習を練習データベースにもドキュメントとしても保存できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>ファイル%1は、復元されるか削除されるまで%2に残ります。</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>%2にあるファイル%1はこのバージョンのソフトウェアが書き込んだものではないため、自動的には復元されません。</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>ファイル%1は、練習データベースが書き込みを受け付けるようになりしだい復元されます（現在：%2）。それまでは%3に残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>以前保存できなかった %n 件の練習を%1から復元しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>ファイルを削除できませんでした。手動で削除してかまいません。</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>%2にあるファイル%1はこのソフトウェアが書き込んだ後に変更されたため、自動的には復元されません。</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>足りない練習が含まれている場合は、「最近の練習を開く」からインポートしてください。</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>ファイル%1は%2に残ります：このバージョンのソフトウェアでは残りを復元できません。</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>ファームウェアの更新に失敗しました</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>ファームウェアの更新を開始しています</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>フラッシュメモリを消去しています</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>ファームウェアをデバイスに書き込んでいます</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>ファームウェアを検証しています</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>デバイスを再起動しています</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>ファームウェアファイル%1を使用できません：%2。</translation>
    </message>
</context>
</TS>
