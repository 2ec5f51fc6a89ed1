<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>VELKO デバイスのドライバーがインストールされていないか、古くなっています。最新のドライバーを次からダウンロードしてインストールしてください: </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>USB デバイスへのアクセス権限がありません</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>デバイスのファームウェアが古くなっています。最新バージョンに更新してください</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>補正するには、実際の弾痕があるべき位置で標的をクリックしてください。次の射撃がそれに合わせて移動されます。</translation>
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
        <translation>選択した項目を完全に削除しますか?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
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
        <translation>%1 - %2 (S/N: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (S/N: %2)</translation>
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
        <translation>練習をやり直しますか?</translation>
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
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>%2 の練習 %1 は射座で開かれているため削除されませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>%2 の練習 %1 を削除できません。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 は射座で練習を開いているため削除されませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>射手 %1 を削除できません。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>%1 の読み込みエラー。</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>ファイル %1 は有効な VELKO ドキュメントではありません。</translation>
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
        <translation>ファイル %1 にエクスポートできません。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>%n 件の記録を削除できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>%2 の練習 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged (%2); it was not opened and is left as it is.</source>
        <translation>練習データベース %1 が破損しています（%2）。開かれず、そのまま残されています。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged (%2), and it could not be copied aside.</source>
        <translation>練習データベース %1 が破損しています（%2）。別の場所にコピーできませんでした。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged (%2). It was copied as it was to %3; what can be read of it stays in use.</source>
        <translation>練習データベース %1 が破損しています（%2）。元のまま %3 にコピーしました。読み取れる部分は引き続き使用されます。</translation>
    </message>
    <message>
        <source>Unable to save session %1 of %2: its free values are more than the training database holds.</source>
        <translation>%2 の練習 %1 を保存できません：自由値が練習データベースに収まる量を超えています。</translation>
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
</context>
</TS>
